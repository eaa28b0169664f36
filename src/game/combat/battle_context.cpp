/*
 * Defines the globals that carry a battle's state between its phases and resets them together.
 * They start out with the values that ClearBattleContext gives them, so a fresh program and a
 * cleared game look alike.
 */
#include "game/combat/battle_context.h"

#include "game/combat/battle_result.h"

namespace qv {

BattleStage gBattleStage = kStageNoBattle;
int gBattleAttackValue = 0;
int gBattleDefendValue = 0;
std::array<UnitId, 4> gBattleCommander{};
std::array<UnitId, 4> gBattleAirHq{};
UnitId gBattleLeadAttacker = 0;
UnitId gAirborneBattleUnit = 0;
int gBattleRange = 0;
int gBattleOpeningOdds = 0;
DeviceId gCurrentDevice = 0;
ElementId gCurrentFirer = 0;
bool gAirAttackActive = false;
int gAirStrikeKind = 0;
PilotId gAirCreditPilot = 0;
AirGroupId gAirCreditGroup = 0;
int gAirInterdictionTotal = 0;
std::array<std::array<int, 1024>, 4> gBattleAircraftCounts{};
std::array<std::array<int, 4096>, 4> gBattleFlakCounts{};

// A global added above needs its reset here, or its value would survive into the next game. The
// credits are reset through their own function.
void ClearBattleContext() {
  gBattleStage = kStageNoBattle;
  gBattleAttackValue = gBattleDefendValue = gBattleRange = gBattleOpeningOdds = 0;
  gBattleCommander = gBattleAirHq = {};
  gBattleLeadAttacker = gAirborneBattleUnit = 0;
  gCurrentDevice = gCurrentFirer = 0;
  gAirAttackActive = false;
  gAirStrikeKind = gAirCreditPilot = gAirCreditGroup = gAirInterdictionTotal = 0;
  gBattleAircraftCounts = {};
  gBattleFlakCounts = {};
  ClearBattleCredits();
}

}  // namespace qv
