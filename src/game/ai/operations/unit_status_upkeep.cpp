/*
 * Sorts the computer's units into order states at both ends of a side's turn and sets how far they
 * may be refilled. The start pass writes states through a checked setter that spares static units
 * and turns a low-morale reserve into refit. The end pass either brings a routed unit back or sets
 * a state, not both for one unit, and what it leaves is what the next start pass reads.
 */
#include "game/ai/operations/unit_status_upkeep.h"

#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/enemy_distance.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/placement.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// The two morale marks differ: with morale 51 a unit can become a reserve at the end of a turn (50
// or more), yet the next start pass turns that reserve into refit (below 53).
constexpr int kReserveMoraleFloor = 53;
constexpr int kReadyMorale = 50;
constexpr int kGuardedCityEnemyRange = 10;
constexpr int kTrimFromTurn = 7;
constexpr int kTrimEvery = 5;
constexpr int kCutBackTOE = 65;

bool IsFreedAtTurnStart(UnitStatus status) {
  switch (status) {
    case UnitStatus::Ready:
    case UnitStatus::Reserve:
    case UnitStatus::Refit:
    case UnitStatus::Garrison:
    case UnitStatus::AiTasked: return true;
    default: return false;
  }
}

// A locked unit that guards a rail or port city with the enemy near stays locked.
bool GuardsCityUnderThreat(UnitId id) {
  if (AIUnitStatus(id) != UnitStatus::AiLocked) return false;
  const CityId city = HexCityId(gUnits[id].hex());
  if (city <= 0 || gCities[city].railValue + gCities[city].portValue == 0) return false;
  return UnitEnemyDistance(id, kGuardedCityEnemyRange) < kGuardedCityEnemyRange;
}

bool IsOwnUnitOnMap(UnitId id, Side side) { return gUnits[id].player == side && gUnits[id].x > 0; }

// The HQ a routed unit falls back to: its own, or the one above it when its own is close to the enemy.
UnitId FallbackHq(UnitId id) {
  // Goes up one level at most and does not test how near the enemy is to the higher HQ. The answer
  // may be 0 or out of range, which ReturnRoutedUnit checks.
  UnitId hq = gUnits[id].hhq;
  if (hq > 0 && hq < kUnitSlots && UnitEnemyDistance(hq, 3) < 3) hq = gUnits[hq].hhq;
  return hq;
}

// A routed unit already within 1 hex of its HQ is not fetched, so it goes on to the normal
// end-of-turn states with its rout kept.
bool IsRoutedUnitToReturn(UnitId id, Side side) {
  const unit_s& unit = gUnits[id];
  return unit.routed > 0 && unit.player == side && unit.inSupply > 0 && !HexHasNoFriendlyNeighbour(id) &&
         DistanceUnitToUnit(id, unit.hhq) > 1;
}

void ReturnRoutedUnit(UnitId id, Side side) {
  const UnitId hq = FallbackHq(id);
  if (hq <= 0 || hq >= kUnitSlots) return;
  const Hex place = FindPlacementHexNear(gUnits[hq].hex(), side, 3, 2, 0);
  if (place.x <= 0) return;
  if (IsUnitNotEncircled(id)) {
    AIRelocateUnit(id, place, false);
  } else {
    AIMoveUnitInto(id, place);
  }
  // Soviet units moved before 1 December 1941 stay routed while the side's level is under 110; the
  // move itself still takes place.
  const bool keepsRout = side == kSideSoviet && DateIsBefore(1941, 12, 1) && SideLevelPercent(kSideSoviet) < 110;
  if (!keepsRout) gUnits[id].routed = 0;
}

void SetEndOfTurnState(UnitId id, Side side) {
  unit_s& unit = gUnits[id];
  const UnitStatus status = AIUnitStatus(id);
  if (unit.hq >= 1 || unit.player != side || status == UnitStatus::AiLocked || status == UnitStatus::AiTasked) return;
  // A static unit keeps its state through every turn's upkeep.
  if (status == UnitStatus::Static) return;
  // A worn unit that is encircled fails this test and the next, so it keeps its state; so does a
  // full-strength unit in an enemy zone of control.
  if (!IsUnitAtFullStrength(id) && IsUnitNotEncircled(id)) {
    SetAIUnitStatus(id, UnitStatus::Refit);
  } else if (!IsSupportUnit(id) && !HexInEnemyZoc(unit.hex(), side) && IsUnitNotEncircled(id)) {
    SetAIUnitStatus(id, unit.morale >= kReadyMorale ? UnitStatus::Reserve : UnitStatus::None);
    unit.cur = unit.move;
  }
}

bool IsExemptFromCutBack(UnitId id) {
  return UnitNameContains(id, "Airborne Brigade") || UnitNameContains(id, "Naval Infantry Brigade");
}

// Whether the unit is refilled only part way, by its side, its front's mode and the date.
bool TakesCutBackTOE(UnitId id) {
  // A front of 0 or out of range counts as having no mode. In January 1943 an Axis unit on foot is
  // cut back even on a front with a mode, unless its name is exempt, while a motorized one is not;
  // in June 1942 both need a front without a mode.
  const unit_s& unit = gUnits[id];
  const FrontRecord* front = unit.front > 0 && unit.front < kFrontSlots ? &gFrontRecords[unit.front] : nullptr;
  const bool noMode = front == nullptr || front->mode == FrontMode::None;
  if (unit.motorized < 1) {
    if (IsExemptFromCutBack(id)) return false;
    if (unit.player == kSideSoviet) return noMode && DateIsBefore(1942, 10, 1);
    return gGame.year > 1942 || (noMode && !DateIsBefore(1942, 4, 1));
  }
  return unit.player == kSideAxis && noMode && !DateIsBefore(1942, 4, 1) && gGame.year < 1943;
}

}  // namespace

void SetAIOrderStateChecked(UnitId unit, UnitStatus status) {
  if (AIUnitStatus(unit) == UnitStatus::Static) return;
  if (status == UnitStatus::Reserve && gUnits[unit].morale < kReserveMoraleFloor) status = UnitStatus::Refit;
  SetAIUnitStatus(unit, status);
}

void RefreshAIOrderStates(Side side) {
  for (const UnitId id : CountedUnitIds()) {
    unit_s& unit = gUnits[id];
    unit.hqSupply = 1;
    if (!GuardsCityUnderThreat(id) && IsOwnUnitOnMap(id, side)) {
      if (unit.frozen != 0 || (!IsUnitAtFullStrength(id) && gGame.turn > 2)) {
        SetAIOrderStateChecked(id, UnitStatus::Refit);
      } else if (IsFreedAtTurnStart(AIUnitStatus(id))) {
        SetAIOrderStateChecked(id, HexInEnemyZoc(unit.hex(), side) ? UnitStatus::None : UnitStatus::Reserve);
      }
    }
    // Spreads the trimming over five turns by id: on turn 7 the remainder is 2, so units 2, 7 and
    // 12 are due, and again on turn 12.
    if (IsOwnUnitOnMap(id, side) && IsHexTraced(unit.hex()) && gGame.turn >= kTrimFromTurn &&
        id % kTrimEvery == gGame.turn % kTrimEvery) {
      TrimUnitToTOE(id);
    }
  }
}

void RefreshUnitAIStatesEndOfTurn(Side side) {
  FloodFromSafestSourceCity(side);
  for (const UnitId id : CountedUnitIds()) {
    if (IsRoutedUnitToReturn(id, side)) {
      ReturnRoutedUnit(id, side);
    } else {
      SetEndOfTurnState(id, side);
    }
  }
}

void SetUnitMaxTOELevels() {
  const Side side = gGame.side;
  for (const UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player != side) continue;
    // Set to 100 first, so a unit that no longer meets the cut-back test returns to the full
    // level; HQs and units in a theater box stay there.
    unit.maxTOE = 100;
    if (TakesCutBackTOE(id) && unit.hq < 1 && unit.theaterBox < 1) unit.maxTOE = kCutBackTOE;
  }
}

}  // namespace qv
