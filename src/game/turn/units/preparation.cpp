/*
 * Turns unused strategic movement into combat preparation, up to 100. RaiseCombatPreparation
 * passes the units in play to RaiseUnitPreparation, which chooses between resting, fort duty,
 * construction work and travelling with an HQ. Resting gains depend on the hex and are halved
 * unless the chain of command is in order and the HQ is near.
 */
#include "game/turn/units/preparation.h"

#include <algorithm>

#include "game/data/unit.h"
#include "game/rules/command/chain_of_command.h"
#include "game/rules/command/command_load.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/move_points.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/supply_needs.h"

namespace qv {
namespace {

constexpr int kFullPreparation = 100;
constexpr int kPreparationInFort = 16;
constexpr int kStrategicPointsPerPercent = 12;
constexpr int kRearAreaFactor = 3;

// Hexes that cost nothing, and how many more a corps reaches. Each higher level reaches as many again.
constexpr int kFreeDistance = 5;
constexpr int kReachPerLevel = 6;
constexpr int kAirCommandReach = 95;

void Prepare(unit_s& unit, int gain) {
  unit.comPrep = static_cast<std::int16_t>(std::min(unit.comPrep + gain, kFullPreparation));
}

bool PreparesAtFullRate(UnitId id) {
  const UnitId hq = HigherHq(id);
  // A recent change of HQ, by the unit or by the HQ itself, costs the full rate, as does an
  // overloaded HQ.
  return IsUnitInTopCommandList(id) && gUnits[id].hqChange == 0 && gUnits[hq].hqChange == 0 &&
         HqCommandOverload(hq) <= 0 && HqWithinPreparationRange(id, hq);
}

// `mover` is the unit whose unused movement counts: the unit itself, or the HQ that it travels with.
void PrepareByResting(UnitId id, UnitId mover, Side side) {
  // Must come first, because curStrat is read below.
  SyncStrategicMove(mover);
  const Hex hex = GetUnitHex(mover);
  const bool inTheRear = HexController(hex) == side && !HexAdjacentToEnemyHex(hex, side);
  // 100 unused points give 100 * 3 / 12 = 25 in the rear and 8 elsewhere; at half rate that is 12
  // and 4.
  const int gain = gUnits[mover].curStrat * (inTheRear ? kRearAreaFactor : 1) / kStrategicPointsPerPercent;
  Prepare(gUnits[id], PreparesAtFullRate(id) ? gain : gain / 2);
}

void RaiseUnitPreparation(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  if (unit.player == side && unit.cur > 0 && unit.x > 0) {
    if (unit.hq == kHqConstruction && unit.cur <= unit.move) {
      // All or nothing: construction units are fully prepared if they have not moved, and lose
      // everything otherwise.
      unit.comPrep = unit.cur == unit.move ? kFullPreparation : 0;
    } else {
      PrepareByResting(id, id, side);
    }
  } else if (unit.player == side && unit.attachedToFort != 0) {
    Prepare(unit, kPreparationInFort);
  } else if (IsSupportUnit(id) && IsUnitOnMap(unit.hhq) && gUnits[unit.hhq].cur > 0) {
    // The HQ's hex and movement set the gain, but the support unit receives it.
    PrepareByResting(id, unit.hhq, side);
  }
}

}  // namespace

void RaiseCombatPreparation(Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type > 0 && gUnits[id].delay < 1 && IsUnitOnMap(id)) RaiseUnitPreparation(id, side);
  }
}

bool HqWithinPreparationRange(UnitId unit, UnitId hq) {
  const int distance = DistanceUnitToUnit(unit, hq);
  const bool isAirCommand = (gUnits[unit].hq == kHqAirBase || UnitIsAirHq(unit)) && UnitIsAirHq(hq);
  if (isAirCommand && distance <= kAirCommandReach) return true;
  // Higher HQs have lower type numbers. A corps serves up to 10 hexes, since 10 - 5 < 6, and the
  // level above it up to 16. Types numbered above a corps count as one level.
  const int levels = 1 + std::max(kHqCorps - gUnits.get(hq).hq, 0);
  return distance - kFreeDistance < kReachPerLevel * levels;
}

}  // namespace qv
