#pragma once

#include <array>
#include <cstdint>

#include "engine/scoped_value.h"
#include "game/data/ids.h"

// The battle in progress, shared by its set-up, its fire rounds and the air war. The sides, the kind of attack and the
// two unit lists are in the game record.

namespace qv {

// It is also the column under which the battle statistics count a loss.
enum BattleStage : std::int16_t {
  kStageNoBattle = 0,
  kStageGroundFire = 1,  // the set-up too
  kStageAirSupport = 2,
  kStageResult = 3,
};

extern BattleStage gBattleStage;
// The two sides' combat values, as the combat screen shows them.
extern int gBattleAttackValue;
extern int gBattleDefendValue;
// By side: the HQ that commands the most strength in the battle, and the air HQ that supports it.
extern std::array<UnitId, 4> gBattleCommander;
extern std::array<UnitId, 4> gBattleAirHq;
// The first combat unit or task force among the attackers.
extern UnitId gBattleLeadAttacker;
// The sole attacker of an airborne drop.
extern UnitId gAirborneBattleUnit;
// The range at which the attack was halted or stood off; 0 when it was pressed home.
extern int gBattleRange;
// The attacker's value over the defender's before the barrage, rounded down.
extern int gBattleOpeningOdds;

// The weapon and the element that fire the shot being resolved.
extern DeviceId gCurrentDevice;
extern ElementId gCurrentFirer;

// Set by the air war while aircraft attack ground units.
extern bool gAirAttackActive;
// What those aircraft are aiming at.
extern int gAirStrikeKind;
// The pilot and group credited with the elements destroyed; 0 in ground fire.
extern PilotId gAirCreditPilot;
extern AirGroupId gAirCreditGroup;
// The interdiction points that the running air mission has earned.
extern int gAirInterdictionTotal;
// By side, filled by the air war: the aircraft of each model and the flak of each element in the battle.
extern std::array<std::array<int, 1024>, 4> gBattleAircraftCounts;
extern std::array<std::array<int, 4096>, 4> gBattleFlakCounts;

// For its length the battle has no air HQs and no aircraft or flak counted, so that an air mission outside a battle
// fills them for itself; what it filled is forgotten at the end.
class ScopedBattleAirTables {
  ScopedValue<std::array<UnitId, 4>> airHq_{gBattleAirHq, {}};
  ScopedValue<std::array<std::array<int, 1024>, 4>> aircraft_{gBattleAircraftCounts, {}};
  ScopedValue<std::array<std::array<int, 4096>, 4>> flak_{gBattleFlakCounts, {}};
};

// Forgets all of this, when the game is cleared.
void ClearBattleContext();

}  // namespace qv
