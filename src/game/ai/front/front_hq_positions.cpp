/*
 * Moves units and HQs to suit the line of front points. Each point names an army HQ in hqs[0] and
 * a sector HQ in hqs[1], and consecutive points with the same HQ form a run whose middle decides
 * where that HQ goes. ManFrontPointsMay1942 refills the points the side controls, first from the
 * sector HQ and then from the army HQ. PositionFrontHqs places the army HQs, then the sector HQs,
 * and hands units over to the sectors on the way; the AI posture switches parts of this off.
 */
#include "game/ai/core/hex_holding.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/re_planning.h"
#include "game/ai/grids.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kMostUnitsBeforeThinning = 2;
constexpr int kHqDepotReach = 16;

const FrontPoint& PointAt(int index) { return gFrontPoints.get(index); }

// The point on the unit's hex, 0 for none.
int PointUnder(UnitId unit) {
  // Grid values outside the range of points count as none; index 0 is unused and can stand for
  // that.
  const int point = gAITargetGrid.get(gUnits[unit].hex());
  return point >= 1 && point < gFrontPointCount ? point : 0;
}

bool IsFreeCombatUnit(UnitId id) { return IsCombatUnit(id) && gUnits[id].delay < 1 && IsUnitNotEncircled(id); }

// The stack is thinned before the move, to make room for the arriving unit.
void SendToPoint(UnitId unit, Hex hex, Side side) {
  if (ListSideUnitsInHex(hex, side) > kMostUnitsBeforeThinning) AIThinStackInHex(hex, side, 0);
  AIRelocateUnit(unit, hex, false);
}

// A unit of the sector HQ (of the same front as the point's HQ) from elsewhere in the line; true when one arrived.
bool ManWithSectorUnit(const FrontPoint& point, Side side) {
  const UnitId sector = point.hqs[1];
  const int front = gUnits.get(point.hqs[0]).front;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hhq != sector || gUnits[id].front != front || !IsFreeCombatUnit(id)) continue;
    // A unit already on a point of its sector stays, so that filling one gap does not open
    // another.
    if (const int under = PointUnder(id); under > 0 && PointAt(under).hqs[1] == sector) continue;
    SendToPoint(id, point.hex, side);
    // The move may fall short, so the hex is compared and the next unit tried if it did not
    // arrive.
    if (gUnits[id].hex() == point.hex) return true;
  }
  return false;
}

// Moves the first suitable unit of the army HQ and stops there, whether or not it arrived. The
// unit then passes to the point's sector HQ, if there is one.
void ManWithHqUnit(const FrontPoint& point, Side side) {
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hhq != point.hqs[0] || !IsFreeCombatUnit(id)) continue;
    if (const int under = PointUnder(id); under > 0 && PointAt(under).hqs[0] == point.hqs[0]) continue;
    if (ListSideCombatUnitsInHex(point.hex, side) > kMostUnitsBeforeThinning) AIThinStackInHex(point.hex, side, 0);
    AIRelocateUnit(id, point.hex, false);
    if (point.hqs[1] > 0) SetUnitHq(id, point.hqs[1]);
    return;
  }
}

// The last index of the run of consecutive points from `first` whose HQ field `slot` is the same.
int RunEnd(int first, int slot) {
  // With HQs 7, 7, 7, 9 on points 1 to 4, the run from 1 ends at 3.
  int last = first;
  while (last + 1 < gFrontPointCount && PointAt(last + 1).hqs[slot] == PointAt(first).hqs[slot]) ++last;
  return last;
}

bool IsSideHq(UnitId hq, Side side) { return hq > 0 && gUnits[hq].player == side && gUnits[hq].hq >= 1; }

// Looks for a depot city near the middle of the run and changes nothing if there is none. Clearing
// cur keeps PositionArmyHqs from moving the HQ again at a later point.
void MoveArmyHqToDepot(UnitId hq, int first, int last, Side side) {
  const CityId city = FindDepotCityForHQ(PointAt((first + last) / 2).hex, kHqDepotReach);
  if (city < 1) return;
  const Hex hex = CityHex(city);
  if (ListSideUnitsInHex(hex, side) > kMostUnitsBeforeThinning) AIThinStackInHex(hex, side, 0);
  AIRelocateUnit(hq, hex, false);
  gCities[city].priority = 4;
  gUnits[hq].curStrat = 0;
  gUnits[hq].cur = 0;
}

// Higher hq numbers are lower levels, so only HQs below this one are drawn in. The search starts
// from the HQ's present hex and so has to follow its own move.
void GatherSubHqs(UnitId hq, Side side) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != side || unit.hhq != hq || unit.delay >= 1) continue;
    if (unit.hq <= gUnits[hq].hq || unit.hq >= kHqConstruction) continue;
    const Hex near = FindPlacementHexNear(gUnits[hq].hex(), side, 3, 3, 0);
    if (near.x > 0) AIRelocateUnit(id, near, false);
  }
}

void PositionArmyHqs(Side side) {
  for (int point = 1; point < gFrontPointCount; ++point) {
    const UnitId hq = PointAt(point).hqs[0];
    if (HexIsWater(PointAt(point).hex) || !IsSideHq(hq, side)) continue;
    const int last = RunEnd(point, 0);
    if (gUnits[hq].cur > 0) MoveArmyHqToDepot(hq, point, last, side);
    // With a posture of 1 or more the sub-HQs stay put and the scan goes on point by point instead
    // of skipping to the end of the run.
    if (gAIPosture < 1) {
      GatherSubHqs(hq, side);
      point = last;
    }
  }
}

// Takes over units next to the point only if they share the sector HQ's nationality.
void AttachNeighboursToSector(const FrontPoint& point, UnitId sector) {
  const Side side = gUnits[sector].player;
  for (const Hexside& edge : Hexsides(point.hex)) {
    if (HexController(edge.to) != side) continue;
    hexUnitList_s units;
    ListSideCombatUnitsInHex(edge.to, side, &units);
    for (const int id : units.Ids()) {
      if (gUnits[id].nat == gUnits[sector].nat) SetUnitHq(id, sector);
    }
  }
}

// Units on the points themselves change over whatever their nationality, but only with a posture
// below 1; the HQ moves in either case.
void PlaceSectorHq(UnitId sector, int first, int last, Side side) {
  for (int point = first; point <= last; ++point) {
    hexUnitList_s units;
    if (ListSideCombatUnitsInHex(PointAt(point).hex, side, &units) < 1 || gAIPosture >= 1) continue;
    for (const int id : units.Ids()) SetUnitHq(id, sector);
  }
  const Hex near = FindPlacementHexNear(PointAt((first + last) / 2).hex, side, 3, 3, 0);
  if (near.x > 0) AIRelocateUnit(sector, near, false);
}

void PositionSectorHqs(Side side) {
  int placedUpTo = 0;  // the sector HQ of a run is placed once, from its first point
  for (int point = 1; point < gFrontPointCount; ++point) {
    const FrontPoint& entry = PointAt(point);
    const UnitId sector = entry.hqs[1];
    if (HexIsWater(entry.hex) || sector < 1) continue;
    // Done for every point with a sector HQ, before the tests that limit placing the HQ to once
    // per run.
    AttachNeighboursToSector(entry, sector);
    // An HQ that is also the point's army HQ was handled by PositionArmyHqs and is not placed
    // again.
    if (point <= placedUpTo || sector == entry.hqs[0] || !IsSideHq(sector, side)) continue;
    placedUpTo = RunEnd(point, 1);
    PlaceSectorHq(sector, point, placedUpTo, side);
  }
}

}  // namespace

void ManFrontPointsMay1942() {
  if (gGame.year != 1942 || gGame.month != 5) return;
  const Side side = gGame.side;
  for (int index = 1; index < gFrontPointCount; ++index) {
    const FrontPoint& point = PointAt(index);
    if (HexController(point.hex) != side) continue;
    // The hex is cleared of its present units first, then manned anew; the army HQ is asked only
    // if no sector unit arrived.
    AIPullUnitsOutOfHex(point.hex, side, 0);
    if (!ManWithSectorUnit(point, side)) ManWithHqUnit(point, side);
  }
}

// The sector pass comes second, so its placement overrides the spot GatherSubHqs gave a sector HQ.
void PositionFrontHqs(Side side) {
  PositionArmyHqs(side);
  PositionSectorHqs(side);
}

}  // namespace qv
