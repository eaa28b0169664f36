#include "game/ai/operations/empty_hex_grab.h"

#include "engine/hex_grid.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// How much each side likes a step in each direction: toward the east and north-east for the Axis (its enemy's rear),
// toward the west and south-west for the Soviet side.
constexpr int kDirectionWeight[2][kHexDirections] = {
    {1, 2, 3, 2, 3, 2},
    {2, 3, 2, 1, 2, 3},
};

constexpr int kMaxUnitsOnGrab = 3;
constexpr int kEnemyHeldFactor = 10;
constexpr int kFrontNearSteps = 6;
constexpr int kFrontSearchRadius = 10;

int DirectionWeight(Side side, int direction) { return kDirectionWeight[side == kSideAxis ? 0 : 1][direction]; }

bool IsGrabber(UnitId id, Side side, int area, Hex lastGrab) {
  const unit_s& unit = gUnits[id];
  if (unit.hq >= 1 || unit.player != side || (area >= 1 && unit.front != area) || unit.x <= 0 || unit.cur <= 1) {
    return false;
  }
  if (AIUnitStatus(id) == UnitStatus::AiLocked) return false;
  if (gAIMotorizedAllowance <= 1 && unit.motorized >= 1) return false;
  if (IsUnitObType7Or17Or18(id) || !IsCombatUnit(id) || HexInEnemyZoc(unit.hex(), side)) return false;
  if (EnemyWithinTwoHexes(unit.hex(), side)) return true;
  return lastGrab.x > 0 && DistanceUnitToHex(id, lastGrab) <= unit.cur / 2 && !HexInEnemyZoc(lastGrab, side) &&
         HexAdjacentToEnemyHex(lastGrab, side);
}

// A quiet hex of the side's own ground on the network, the first found in ever wider boxes around the unit.
Hex FirstQuietOwnHexNear(Hex centre, Side side) {
  for (int r = 1; r <= kFrontSearchRadius; ++r) {
    for (int x = centre.x - r; x <= centre.x + r; ++x) {
      for (int y = centre.y - r; y <= centre.y + r; ++y) {
        const Hex hex{x, y};
        if (!IsHexOnMap(hex)) continue;
        if (HexOwner(hex) == side && IsHexTraced(hex) && CountAdjacentEnemyUnitHexes(hex, side) < 3) return hex;
      }
    }
  }
  return {0, 0};
}

// A unit far from its front's focus takes part only with quiet own ground close by.
bool IsNearTheFront(UnitId id, Side side, Hex focus) {
  if (DistanceUnitToHex(id, focus) < kFrontNearSteps) return true;
  const Hex quiet = FirstQuietOwnHexNear(gUnits[id].hex(), side);
  return quiet.x > 0 && MapHexSteps(gUnits[id].hex(), quiet) < kFrontNearSteps;
}

bool IsGrabbable(Hex hex, Side side) {
  if (!IsHexOnMap(hex) || IsSwampOrForestCluster(hex) || !HexAdjacentToEnemyHex(hex, side)) return false;
  if (ListSideUnitsInHex(hex, side) >= kMaxUnitsOnGrab) return false;
  if (ListSideCombatUnitsInHex(hex, OtherSide(side), nullptr, true) >= 1) return false;
  return IsHexTraced(hex) && !IsAIRestrictedHex(hex);
}

int GrabValue(Hex hex, Side side, int direction) {
  const int weight = DirectionWeight(side, direction);
  int value = weight * (2 * AdjacentWeakEnemyUnitCount(hex, side) + CountAdjacentEnemyHexes(hex, side) + 2);
  if (HexHasRail(hex)) value += 2 * weight;
  if (HexController(hex) == OtherSide(side)) {
    value *= kEnemyHeldFactor;
  } else if (HexController(hex) == side && EnemyCombatUnitsWithinTwoHexes(hex, side)) {
    value = 0;
  }
  return value;
}

// The most worthwhile empty neighbour to step onto; (0, 0) when none is worth anything.
Hex BestGrab(Hex from, Side side) {
  int bestValue = 0;
  Hex best{0, 0};
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(from, direction);
    if (!IsGrabbable(next, side)) continue;
    const int value = GrabValue(next, side, direction);
    if (value > bestValue) {
      bestValue = value;
      best = next;
    }
  }
  return best;
}

// Steps the unit on while it has moves and a grab is worth it; the number of hexes it took. `lastGrab` is the last
// hex chosen, or (0, 0) when the last look found none.
int GrabWithUnit(UnitId id, Side side, Hex& lastGrab) {
  int taken = 0;
  while (true) {
    const Hex grab = BestGrab(gUnits[id].hex(), side);
    lastGrab = grab;
    if (grab.x <= 0) return taken;
    AIMoveUnitInto(id, grab);
    if (gUnits[id].hex() != grab) return taken;
    ++taken;
    if (gUnits[id].cur <= 1) return taken;
  }
}

}  // namespace

int GrabEmptyHexes(Side side, int area) {
  const Hex focus = area >= 1 ? FrontAdvanceHex(area) : Hex{0, 0};
  if (gUnitCount < 2) return 0;
  Hex lastGrab{0, 0};
  int moved = 0;
  do {
    moved = 0;
    for (UnitId id : IdRange(1, gUnitCount)) {
      if (!IsGrabber(id, side, area, lastGrab)) continue;
      if (area >= 1 && !IsNearTheFront(id, side, focus)) continue;
      moved += GrabWithUnit(id, side, lastGrab);
    }
  } while (moved > 0);
  return 0;
}

}  // namespace qv
