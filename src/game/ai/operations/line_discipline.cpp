/*
 * Brings Soviet units that stand badly back to the front points or to connected ground. Supply is
 * traced and the network flooded first, because the later choices read both grids.
 * PullExposedUnitsBack then steps endangered units back by one hex, and the sweeps send the rest
 * to a front point or a flooded hex. Points and status carry the control between the steps: a unit
 * without points, or one that is locked, drops out of the remaining sweeps.
 */
#include <algorithm>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/front_targets.h"
#include "game/ai/front/route_ratings.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/city_fronts.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/supply/unit_upkeep.h"

namespace qv {
namespace {

constexpr int kFlooded = 1;
constexpr int kSweeps = 50;
// In use this is an upper bound: units with 1 to 11 points get one more, those with 12 do not.
constexpr int kFewestPointsToHelp = 11;
constexpr int kDeepInTheNetwork = 6000;
constexpr int kSearchRings = 16;
constexpr int kRetreatAttackMode = 9;

int Trace(Hex hex) { return gSupplyTrace.get(hex); }
bool IsCached(Hex hex) { return gAINoGoCache.contains(hex) && gAINoGoCache[hex]; }

bool IsFrontPointHex(Hex hex) {
  const int point = gAITargetGrid.get(hex);
  return point >= 1 && point < gFrontPointCount;
}

void StepInto(UnitId unit, Hex hex, bool thin) {
  const Side side = gUnits[unit].player;
  if (thin && ListSideCombatUnitsInHex(hex, side) > 2) AIThinStackInHex(hex, side, 0);
  AIMoveUnitInto(unit, hex);
  // Even a spent unit gets one point for the relocation. The template argument is spelled out
  // because std::max needs both values in one type.
  gUnits[unit].cur = std::max<std::int16_t>(gUnits[unit].cur, 1);
  AIRelocateUnit(unit, hex, true);
  if (gUnits[unit].cur < 2) SetAIUnitStatus(unit, UnitStatus::AiTasked);
}

bool IsExposed(UnitId unit, Side side) {
  const Hex hex = gUnits[unit].hex();
  // Four enemy hexes around the unit, two of them with units, are enough to expose it even on a
  // front point.
  if (CountAdjacentEnemyHexes(hex, side) > 3 && CountAdjacentEnemyUnitHexes(hex, side) > 1) return true;
  if (!IsFrontPointHex(hex) && HexAdjacentToEnemyHex(hex, side)) return true;
  return !IsUnitNotEncircled(unit);
}

// The side's neighbour with the lowest trace value below that of the hex; (0, 0) when none.
Hex DeeperNeighbour(Hex hex, Side side) {
  Hex best{};
  // Starting from the hex's own value rules out a step to equal or higher ground. From 40, with
  // neighbours at 41, 38 and 36, the unit goes to 36.
  int lowest = Trace(hex);
  for (const Hexside& edge : Hexsides(hex)) {
    if (HexController(edge.to) != side) continue;
    if (const int value = Trace(edge.to); value < lowest) {
      lowest = value;
      best = edge.to;
    }
  }
  return best;
}

// Off the network: the first neighbour with room, no enemy and ground of the side next to it.
Hex RoomyNeighbour(Hex hex, Side side) {
  const Side enemy = OtherSide(side);
  for (const Hexside& edge : Hexsides(hex)) {
    if (ListSideCombatUnitsInHex(edge.to, side) < 3 && ListSideCombatUnitsInHex(edge.to, enemy) == 0 &&
        HasEnemyNeighbourHex(edge.to, enemy)) {
      return edge.to;
    }
  }
  return {};
}

void MoveTo(UnitId unit, Hex hex) {
  AIMoveUnitInto(unit, hex);
  AIAdvanceUnitTo(unit, hex);
}

// With no points left the unit fails IsHandledInSweep, so the later sweeps leave it where it is.
void HoldTasked(UnitId unit, UnitStatus status) {
  SetAIUnitStatus(unit, status);
  gUnits[unit].curStrat = 0;
  gUnits[unit].cur = 0;
}

bool IsLeftOnLine(UnitId id) {
  const unit_s& unit = gUnits[id];
  const Hex hex = unit.hex();
  if (IsFrontPointHex(hex) && !IsCached(hex) && !IsAIRestrictedHex(hex)) return true;
  return AIUnitStatus(id) == UnitStatus::AiLocked || unit.hq == kHqNavalTaskForce || unit.player != kSideSoviet ||
         unit.type < 1 || unit.x < 1;
}

// Sweeps run from 50 down to 1, so units with the most points go first. A unit with 8 points is
// handled in sweep 8, and if it ends with 3 it comes up again in sweep 3. One of more than two
// units stacked on a network hex comes up in every sweep while it has points.
bool IsHandledInSweep(UnitId id, int sweep) {
  const unit_s& unit = gUnits[id];
  if (unit.x < 1 || unit.cur <= 0) return false;
  return unit.cur == sweep || (Trace(unit.hex()) > 0 && ListSideUnitsInHex(unit.hex(), kSideSoviet) > 2);
}

bool StaysWhereItIs(UnitId id) {
  const Hex hex = gUnits[id].hex();
  return Trace(hex) >= 1 && !IsAIRestrictedHex(hex) && !IsCached(hex) &&
         (IsFrontPointHex(hex) || !HasEnemyNeighbourHex(hex, kSideSoviet));
}

void BringToLine(UnitId id) {
  unit_s& unit = gUnits[id];
  if (AIUnitStatus(id) == UnitStatus::Static) AIGrantTrucksAndMovement(id);
  if (AIUnitStatus(id) == UnitStatus::Reserve) SetAIUnitStatus(id, UnitStatus::None);
  const Hex hex = unit.hex();
  const int point = FindFrontPointNear(hex, 0);
  const Hex pointHex = point >= 1 ? gFrontPoints.get(point).hex : Hex{};
  // Outside the flooded network a plain unit tries its front point, while an HQ, or a unit without
  // a point, looks for connected ground.
  if (gAINetworkGrid.get(hex) < kFlooded) {
    if (point >= 1 && unit.hq < 1) {
      MoveTo(id, pointHex);
      // A unit that did not stir keeps its points and is not marked as tasked.
      if (unit.hex() == hex) return;
    } else if (const Hex safe = FindNearestFloodedTracedHex(hex, kSearchRings); safe.x > 0) {
      MoveTo(id, safe);
    }
    HoldTasked(id, UnitStatus::AiTasked);
  } else if (point >= 1) {
    MoveTo(id, pointHex);
    // The position is judged after the move. An encircled unit is held where it got to; one with a
    // trace value below 6000 is put on the point and held. With a higher value it keeps its
    // remaining points for a later sweep.
    if (!IsUnitNotEncircled(id)) {
      HoldTasked(id, UnitStatus::AiTasked);
    } else if (Trace(unit.hex()) < kDeepInTheNetwork) {
      unit.tx = pointHex.x;
      unit.ty = pointHex.y;
      unit.cur = 1;
      AIRelocateUnit(id, pointHex, false);
      HoldTasked(id, UnitStatus::AiTasked);
    }
  } else if (const Hex safe = FindNearestFloodedTracedHex(hex, kSearchRings); safe.x > 0) {
    AIAdvanceUnitTo(id, safe);
    if (IsUnitNotEncircled(id)) {
      AIRelocateUnit(id, safe, false);
    } else {
      // Locked rather than tasked: IsLeftOnLine passes over locked units, so no later sweep moves
      // this one.
      HoldTasked(id, UnitStatus::AiLocked);
    }
  }
}

void SweepUnit(UnitId id, int sweep) {
  unit_s& unit = gUnits[id];
  if (unit.hq < 1 && IsUnitObType15Or16(id) && unit.x > 0 && IsAIRestrictedHex(unit.hex())) {
    // The unit leaves the map, and the checks that follow then drop it because its column is 0.
    unit.x = unit.y = 0;
    RebuildHexStacks();
  }
  if (IsLeftOnLine(id) || !IsHandledInSweep(id, sweep) || StaysWhereItIs(id)) return;
  BringToLine(id);
}

}  // namespace

void PullSovietUnitsBackToLine() {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.player == kSideSoviet && unit.x > 0 && IsCached(unit.hex()) && unit.cur >= 1 &&
        unit.cur < kFewestPointsToHelp + 1) {
      ++unit.cur;
    }
  }
  TraceSupplyNetwork();
  FloodFromSafestSourceCity(kSideSoviet);
  // The mode applies to everything up to the reset at the end, so a return added in between would
  // leave it set for later code.
  gAIAttackMode = kRetreatAttackMode;
  PullExposedUnitsBack(kSideSoviet);
  for (int sweep = kSweeps; sweep >= 1; --sweep) {
    for (UnitId id : UnitIds()) SweepUnit(id, sweep);
  }
  gAIAttackMode = 0;
}

int PullExposedUnitsBack(Side side) {
  int moved = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.x < 1 || ToeOf(unit).obClass == kToeClassCityFort || IsAITaskedOrLocked(id)) {
      continue;
    }
    // A frozen unit may not move: stepping it back would hand it the point it lacks and carry it off regardless.
    if (unit.frozen != 0) continue;
    const Hex hex = unit.hex();
    // On the network a unit moves only if exposed; off it, any unit with a fitting neighbour
    // moves. Thinning is asked only in the first case, because RoomyNeighbour already demands
    // fewer than three combat units.
    if (Trace(hex) > 0) {
      if (!IsExposed(id, side)) continue;
      const Hex back = DeeperNeighbour(hex, side);
      if (back.x < 1 && back.y < 1) continue;
      StepInto(id, back, true);
    } else {
      const Hex room = RoomyNeighbour(hex, side);
      if (room.x < 1 && room.y < 1) continue;
      StepInto(id, room, false);
    }
    ++moved;
  }
  return moved;
}

// Reads the flood and the supply trace as they stand, so both must have been made before the call.
// The rings grow outwards, and the first match is therefore a nearest one.
Hex FindNearestFloodedTracedHex(Hex hex, int radius) {
  const Side side = gGame.side;
  for (int ring = 1; ring <= radius; ++ring) {
    for (int x = hex.x - ring; x <= hex.x + ring; ++x) {
      for (int y = hex.y - ring; y <= hex.y + ring; ++y) {
        const Hex candidate{x, y};
        if (MapHexSteps(candidate, hex) > ring) continue;
        if (gAINetworkGrid.get(candidate) > 0 && Trace(candidate) > 0 && HexController(candidate) == side) {
          return candidate;
        }
      }
    }
  }
  return {};
}

}  // namespace qv
