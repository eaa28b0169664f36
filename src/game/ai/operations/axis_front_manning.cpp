/*
 * Moves Axis units that stand off the front line to front points that still have room, taking the
 * units with the most movement left first. AxisManFrontPoints pulls exposed units back and floods
 * the network before its passes, and the tests on each unit then look up its hex in the shared AI
 * grids. ManUnit decides whether a unit goes and where, and SendToFreePoint carries out the move.
 */
#include "game/ai/operations/axis_front_manning.h"

#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_line.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/city_fronts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kMostMovesManned = 50;
constexpr int kMostCombatUnitsOnPoint = 3;
constexpr int kPortGarrisonEnemyRadius = 11;

// Index 0 is no front point, so a grid value of 0 reads as off the line.
bool IsFrontPointIndex(int point) { return point >= 1 && point < gFrontPointCount; }

// A garrison of a port city near the enemy keeps its post.
bool HoldsNearbyPort(UnitId id) {
  const unit_s& unit = gUnits[id];
  const CityId city = HexCityId(unit.hex());
  // The search radius is also the limit: an enemy 10 steps away keeps the garrison in place, one
  // 11 away does not.
  return city > 0 && unit.motorized < 1 && gCities[city].portValue != 0 && !IsHexSouthernLand(unit.hex()) &&
         DistanceToNearestEnemy(unit.hex(), kSideAxis, kPortGarrisonEnemyRadius) < kPortGarrisonEnemyRadius;
}

bool IsOffTheLine(UnitId id, int moves) {
  const unit_s& unit = gUnits[id];
  const int point = gAITargetGrid.get(unit.hex());
  // An HQ or a routed unit counts as off the line even on a front point's hex. The claim is tried
  // last, so only units that pass every other test make one, and a unit whose claim succeeds is
  // not moved.
  return (!IsFrontPointIndex(point) || unit.hq > 0 || unit.routed != 0) && AIUnitStatus(id) != UnitStatus::AiLocked &&
         unit.player == kSideAxis && unit.type > 0 && unit.x > 0 && IsUnitOnMap(id) && unit.cur == moves &&
         !ClaimFrontPointForUnit(id);
}

// A unit on open, quiet ground of the network may stay there; in the first call every unit not on closed ground does.
bool MayStay(UnitId id, bool holdOnly) {
  const Hex hex = gUnits[id].hex();
  if (IsAIRestrictedHexIfEnabled(hex) || gAINoGoCache.get(hex)) return false;
  if (holdOnly) return true;
  return CountAdjacentEnemyHexes(hex, kSideAxis) < 4 && !HexAdjacentToEnemyHex(hex, kSideAxis) && IsHexTraced(hex) &&
         gAINetworkGrid.get(hex) > 0 &&
         (IsFrontPointIndex(gAITargetGrid.get(hex)) || !HasEnemyNeighbourHex(hex, kSideAxis));
}

void SendToFreePoint(UnitId id, Hex point) {
  const unit_s& unit = gUnits[id];
  SetAIUnitStatus(id, UnitStatus::None);
  gGame.mapMode = MapMode::Move;
  AIMoveUnitInto(id, point);
  if (unit.hex() != point && gAINetworkGrid.get(unit.hex()) > 0) AIRelocateUnit(id, point, true);
  // A unit that has arrived by now is not marked as tasked; one that needs the further try below
  // is marked whatever comes of it.
  if (unit.hex() == point) return;
  AIMoveUnitInto(id, point);
  SetAIUnitStatus(id, UnitStatus::AiTasked);
}

void ManUnit(UnitId id, bool holdOnly) {
  if (MayStay(id, holdOnly)) return;
  const int point = FindFrontPointWithRoom(gUnits[id].hex(), 0, kMostCombatUnitsOnPoint);
  if (point < 1) return;
  SendToFreePoint(id, gFrontPoints[point].hex);
}

}  // namespace

void AxisManFrontPoints(bool holdOnly) {
  PullExposedUnitsBack(kSideAxis);
  FloodFromSafestSourceCity(kSideAxis);
  gAIAttackMode = 9;
  // A unit is handled in the pass that equals its current moves, so one that spends some without
  // being locked can come up again in a lower pass.
  for (int moves = kMostMovesManned; moves >= 1; --moves) {
    for (UnitId id : IdRange(1, gUnitCount)) {
      unit_s& unit = gUnits[id];
      if (unit.x <= 0) continue;
      // Asked for its answer's sake: it fills the no-go cache for the hex.
      IsAIRestrictedHex(unit.hex());
      if (HoldsNearbyPort(id)) {
        // With no moves left the garrison matches none of the remaining passes, which end at 1.
        unit.curStrat = 0;
        unit.cur = 0;
      } else if (IsOffTheLine(id, moves)) {
        ManUnit(id, holdOnly);
      }
    }
  }
  gAIAttackMode = 0;
}

}  // namespace qv
