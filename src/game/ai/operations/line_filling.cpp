// Bringing units to a hex, and filling the line around one ring by ring.
#include "game/ai/operations/line_filling.h"

#include <climits>
#include <optional>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/unit_moves.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kAnySize = 9;
constexpr int kSmallSize = 3;
// Callers ask for the marked corridor by passing this value as the filter; other filter values
// fill without regard to marks.
constexpr int kEnemyMark = 78;
constexpr int kMostGrabs = 64;

bool TouchesEnemy(Hex hex, Side side) { return HexAdjacentToEnemyHex(hex, side); }

// The demands fall step by step: first the size asked for, then the small size, then the small
// size with the search flag set. Only a unit from the first search may grab enemy ground on the
// way, which can cost it points before the caller looks at them.
UnitId FindUnitToBring(Hex hex, UnitId unit, int leastSize) {
  if (UnitId found = FindNearestFreeUnitForHex(hex, unit, leastSize, false, 0); found > 0) {
    if (gUnits[found].role == 1) AIGrabNearestEnemyHex(found);
    return found;
  }
  if (UnitId found = FindNearestFreeUnitForHex(hex, unit, kSmallSize, false, 0); found > 0) return found;
  return FindNearestFreeUnitForHex(hex, unit, kSmallSize, true, 0);
}

// The side's empty, quiet enemy hex on the network within the ring that lies nearest the network's sources.
std::optional<Hex> NearestEmptyEnemyHex(Hex centre, int ring, Side side) {
  std::optional<Hex> best;
  int lowest = INT_MAX;
  for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
    for (int y = centre.y - ring; y <= centre.y + ring; ++y) {
      const Hex hex{x, y};
      // The cell test must come first, because the trace below is read by direct index.
      if (!IsPlayableCell(hex) || HexController(hex) != OtherSide(side) || HexInEnemyZoc(hex, side)) continue;
      const int trace = gSupplyTrace[hex];
      if (trace < 1 || HexHasSideCombatUnit(hex, OtherSide(side)) || trace >= lowest) continue;
      lowest = trace;
      best = hex;
    }
  }
  return best;
}

int NeighboursWithEnemyUnits(Hex hex, Side side) {
  return SumOverHexsides(
      hex, [side](const Hexside& edge) { return ListSideUnitsInHex(edge.to, OtherSide(side)) > 0 ? 1 : 0; });
}

// Handles one hex of a ring; true when it counts as a line hex.
bool FillLineHex(Hex hex, UnitId unit, int ring, int rings, bool marked, Side side) {
  const Side enemy = OtherSide(side);
  if (HexController(hex) == side && TouchesEnemy(hex, side)) {
    if (!marked) {
      if (ring == rings) {
        AIBringUnitToHex(unit, hex, false);
      } else {
        AIAttackNeighboursOfHex(hex, unit, side, false);
      }
    } else {
      const bool careful = gAIMotorizedAllowance < -1 || CountAdjacentEnemyUnitHexes(hex, side) > 3;
      AIBringUnitToHex(unit, hex, !careful);
    }
    return true;
  }
  const bool facesOthers = AnyHexside(hex, [enemy](const Hexside& edge) { return HexController(edge.to) != enemy; });
  if (HexController(hex) != enemy || !facesOthers) return false;
  if (marked && gAIMotorizedAllowance >= -1 && NeighboursWithEnemyUnits(hex, side) < 4) {
    AIBringUnitToHex(unit, hex, true);
  } else {
    AIAttackNeighboursOfHex(hex, unit, side, false);
  }
  return true;
}

}  // namespace

// A result above 0 means, for a direct call, that a unit was found and sent, not that it arrived.
// Otherwise it means arrival by ordinary movement; 0 also covers a unit that was relocated or left
// with an order.
UnitId AIBringUnitToHex(UnitId unit, Hex hex, bool direct) {
  const Side side = gGame.side;
  int leastSize = kAnySize;
  // The value outlasts this call, and FillLineHex reads it for the hexes still to come.
  if (direct && side == kSideSoviet) gAIMotorizedAllowance = 9;
  if (!direct && HexOwner(hex) == side) leastSize = kSmallSize;
  const UnitId found = FindUnitToBring(hex, unit, leastSize);
  if (found < 1) return 0;
  unit_s& mover = gUnits[found];
  // Taken before the moves below spend points, but after any grab made during the search.
  const bool fresh = mover.cur == mover.move;
  if (direct || HexController(hex) == OtherSide(side)) {
    AIStepUnitAlongCostPath(found, hex);
  } else {
    AIMoveUnitByCostSearch(found, hex);
  }
  if (mover.hex() == hex) return found;
  if (direct) {
    AIMoveUnitByCostSearch(found, hex);
    return found;
  }
  AIMoveUnitOverland(found, hex);
  if (mover.hex() == hex) return found;
  // Only a unit that began with all its points may be placed outright, and it pays with all of
  // them. Any other keeps the hex as its target and one point to go on with.
  if (HexOwner(hex) == side && HexController(hex) == side && fresh && CanAIMoveUnitToHex(found, hex)) {
    AIRelocateUnit(found, hex, true);
    mover.curStrat = 0;
    mover.cur = 0;
  } else {
    mover.tx = hex.x;
    mover.ty = hex.y;
    mover.curStrat = 1;
    mover.cur = 1;
  }
  return 0;
}

void AIGrabNearestEnemyHex(UnitId unit) {
  const unit_s& mover = gUnits[unit];
  const Side side = mover.player;
  if (mover.motorized != 0 || TouchesEnemy(mover.hex(), side)) return;
  // Each grab starts from the new position with the points then left. The cap ends the loop even
  // if the points should not fall.
  for (int grab = 0; grab < kMostGrabs; ++grab) {
    std::optional<Hex> target;
    // The division drops the remainder: 12 points search rings 2 and 3, 9 points only ring 2, and
    // 8 points none.
    for (int ring = 2; ring < mover.cur / 3 && !target; ++ring) target = NearestEmptyEnemyHex(mover.hex(), ring, side);
    if (!target) return;
    AIMoveUnitInto(unit, *target);
    if (HexController(*target) != side || TouchesEnemy(mover.hex(), side)) return;
  }
}

int AIFillLineAroundHex(Hex hex, UnitId unit, int rings, int filter) {
  const Side side = gGame.side;
  // With -1 the caller leaves the HQ to be taken from the front point near the hex; without such a
  // point it becomes 0.
  if (unit == -1) {
    const int point = FindFrontPointNear(hex, 0);
    unit = point > 0 ? gFrontPoints.get(point).hqs[0] : 0;
  }
  const bool marked = filter == kEnemyMark;
  int ring = 0;
  for (;; ++ring) {
    bool counted = false;
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex cell{x, y};
        if (!IsHexOnMap(cell) || MapHexSteps(cell, hex) != ring) continue;
        if (marked && gAIMarkGrid[cell] != kEnemyMark) continue;
        // The call stands before the "or" on purpose: the other way round, the first line hex
        // would keep the rest of the ring from being handled.
        counted = FillLineHex(cell, unit, ring, rings, marked, side) || counted;
      }
    }
    // Returns the last ring looked at. With 3 rings asked for and no line hex on ring 2, the
    // result is 2; if the centre itself does not count, it is 0.
    if (ring >= rings || !counted) break;
  }
  return ring;
}

}  // namespace qv
