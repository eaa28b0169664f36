/*
 * Puts reserves behind the threatened parts of the line and then closes empty points in it. The
 * threat scan gives the highest level; the passes work down from there, looking two hexes behind
 * each point for a place to put a unit, and a last sweep fills the points themselves. Both stages
 * search for a unit in the same way, from the point's own HQ outwards, and turn to the reserve box
 * when that fails. The point list and the network grid must be filled beforehand.
 */
#include "game/ai/operations/reserve_line.h"

#include <algorithm>

#include "game/ai/core/hex_holding.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/assault_fronts.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/line_filling.h"
#include "game/ai/operations/line_rules.h"
#include "game/ai/operations/turn_set_ups.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/combat_predicates.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr ReserveKind kReserveKind = ReserveKind::Motorized;
constexpr ReserveKind kSecondReserveKind = ReserveKind::Cavalry;
constexpr ReserveKind kGapReserveKind = ReserveKind::Foot;
constexpr int kSteadyMorale = 50;
constexpr int kNorthernmostFirstPassRow = 114;
constexpr CityId kSouthernAnchorCity = 1511;

// The row beyond which the Axis counts a point half as threatened.
int SouthernThreshold() {
  // A larger row means that fewer points are halved. The late case needs both the year and Soviet
  // possession of the city; otherwise the date alone decides between 120 and 150.
  if (gGame.year > 1943 && gCities.get(kSouthernAnchorCity).player == kSideSoviet) return 190;
  return DateIsBefore(1942, 4, 1) ? 120 : 150;
}

int Threat(Hex hex, Side side, bool halveBeyondSouth) {
  const int zone = LineWeatherZone(hex) + 1;
  // Weather counts squared. Zone 2, influence 30 and defence 4 give 4 * 30 / 4 + 1 = 31, and
  // halving turns that into 31 / 2 + 1 = 16. The added 1 keeps a point without influence at level
  // 1.
  const int threat = zone * zone * LineInfluenceLevel(hex) / LineHexDefence(hex) + 1;
  return halveBeyondSouth && side == kSideAxis && hex.y > SouthernThreshold() ? threat / 2 + 1 : threat;
}

// Besides finding the highest threat, it calls units to empty points next to the enemy. Without
// land points it returns 0, and the passes then have no level to work through.
int ScanThreats(Side side) {
  int highest = 0;
  for (int index = 1; index < gFrontPointCount; ++index) {
    const Hex hex = gFrontPoints[index].hex;
    if (HexIsWater(hex)) continue;
    highest = std::max(highest, Threat(hex, side, true));
    if (ListSideCombatUnitsInHex(hex, side) == 0 && HexAdjacentToEnemyHex(hex, side)) AIBringUnitsToHex(hex, true);
  }
  return highest;
}

// True when the point is to be passed over in this round.
bool IsPassedInPass(const LinePoint& point, Side side, int level, int pass) {
  const Hex hex = point.hex;
  if (IsSouthernLineBox(hex) || IsCaucasusRegionHex(hex) || IsBalticRegionHex(hex) || IsInAIExcludedBox(hex)) {
    return true;
  }
  if (point.hq < 1 || gAINetworkGrid.get(hex) < 1) return true;
  // The first pass is choosier: it skips northern rows, swamp or forest clusters and points with
  // no enemy within 6 hexes. The second pass takes these as well.
  if (pass == 1 &&
      (hex.y < kNorthernmostFirstPassRow || IsSwampOrForestCluster(hex) || DistanceToNearestEnemy(hex, side, 7) > 6)) {
    return true;
  }
  if (LineEnemyInfluence(hex) == 0 || IsKurlandBeforeItFalls(hex, side)) return true;
  // Testing for exactly this level makes the falling loop treat points in order of threat without
  // sorting them.
  if (Threat(hex, side, gGame.year >= 1943) != level) return true;
  return HexIsWater(hex) || HexController(hex) != side;
}

// The hex two steps out from the point, when it may hold a reserve for it.
bool IsReserveHex(Hex point, int direction, Hex reserve, Side side) {
  // A hex touching the line is too close to serve as a reserve position.
  if (HasFrontPointNeighbour(reserve) || HexController(reserve) != side || HexIsWater(reserve)) return false;
  if (!IsHexOnMap(reserve) || IsAIRestrictedHex(reserve) || HexAdjacentToEnemyHex(reserve, side)) return false;
  const Hex between = HexNeighbor(point, direction);
  // A reserve cut off from its point by an impassable river could not come to its aid.
  if (HexsideRiverClass(direction, point, between) >= RiverClass::Impassable) return false;
  return ListSideCombatUnitsInHex(reserve, side) == 0;
}

// Three cases by target: no enemy influence takes a reserve unit, terrain of class 1 or above a
// line unit, and the rest a motorized unit, which southern points do without.
UnitId PickCandidate(Hex target, const LinePoint& point, int leastLineSize) {
  if (LineEnemyInfluence(target) == 0) return PickReserveUnitForHex(target, 0, 3, false);
  if (MapCodeToClass(HexTerrain(target)) >= 1) return PickLineUnitForHex(target, leastLineSize, point.hq);
  return IsSouthernFrontHex(point.hex) ? 0 : PickMotorizedUnitForHex(target, point.hq, 3, false);
}

bool IsKept(UnitId unit, const LinePoint& point) {
  // At a side level of 110 or more any candidate will do; below that its distance to the point
  // must be less than its move points.
  return unit >= 1 && (SideLevelPercent(gGame.side) >= 110 || DistanceUnitToHex(unit, point.hex) < gUnits[unit].cur);
}

// Tries sources in order of preference and stops at the first that yields a unit: picked
// candidates, units near the point, then units sent by the point's HQ and finally with no HQ
// named. The hex is cleared beforehand. Returns 0 when all fail.
UnitId FindReserveUnit(Hex reserve, const LinePoint& point) {
  AIPullUnitsOutOfHex(reserve, gGame.side, 0);
  SendFreeUnitOnItsWay(reserve, 9);
  const UnitId candidate = PickCandidate(reserve, point, 9);
  if (IsKept(candidate, point)) return candidate;
  if (const UnitId near = PickUnitForHexByDistance(point.hex, point.hq, 9)) return near;
  const bool southernPoint = IsSouthernFrontHex(point.hex);
  if (const UnitId sent = SendFirstLineUnit(reserve, {{point.hq, 3}})) return sent;
  if (!southernPoint) {
    if (const UnitId sent = SendFirstLineUnit(reserve, {{point.hq, 11}})) return sent;
  }
  if (const UnitId sent = SendFirstLineUnit(reserve, {{0, 3}})) return sent;
  if (!IsCrimeaHex(reserve) && !IsCaucasusRegionHex(point.hex)) {
    if (const UnitId sent = SendFirstLineUnit(reserve, {{0, 10}})) return sent;
  }
  return SendFirstLineUnit(reserve, {{0, 1}});
}

UnitId FromReserveBox(const LinePoint& point) {
  const UnitId unit = PullUnitFromReserveBox(point.hex, point.hq, kReserveKind);
  return unit >= 1 ? unit : PullUnitFromReserveBox(point.hex, point.hq, kSecondReserveKind);
}

UnitId LineHq(const LinePoint& point) {
  // A sector HQ that is not on the map is passed over for the point's own HQ.
  const UnitId line = IsUnitOnMap(point.sector) ? point.sector : point.hq;
  return line >= 1 ? line : point.hq;
}

void KeepInReserve(UnitId unit, UnitId hq) {
  // Callers may hand in 0 when the reserve box had nothing to give.
  if (unit < 1) return;
  // A unit with morale under 50 still changes HQ but is not marked as a reserve.
  if (gUnits[unit].morale >= kSteadyMorale) SetAIUnitStatus(unit, UnitStatus::Reserve);
  SetUnitHq(unit, hq);
}

// Places a reserve behind the point; true when one arrived on the Axis side, which then leaves the next point.
bool PlaceReserve(Hex reserve, const LinePoint& point, Side side) {
  UnitId unit = FindReserveUnit(reserve, point);
  if (unit < 1) {
    FromReserveBox(point);
    return false;
  }
  const Hex at = gUnits[unit].hex();
  // From a restricted hex only short moves are allowed: at distance 6 with 10 move points, 6 - 5 =
  // 1 is too far, and the unit stays.
  if (IsAIRestrictedHex(at) && DistanceUnitToHex(unit, reserve) - gUnits[unit].cur / 2 > 0) return false;
  PutUnitOnLineHex(unit, reserve);
  bool skipNext = false;
  if (gUnits[unit].hex() == reserve) {
    SetAIUnitStatus(unit, UnitStatus::AiTasked);
    skipNext = side == kSideAxis;
  } else {
    // The unit that fell short is dropped from consideration, and the one from the box, if any,
    // takes its place below.
    unit = FromReserveBox(point);
  }
  KeepInReserve(unit, LineHq(point));
  return skipNext;
}

// True when the next point of the walk is to be left out.
bool BackPoint(const LinePoint& point, Side side) {
  bool skipNext = false;
  for (const Hexside& edge : Hexsides(point.hex)) {
    const Hex reserve = HexNeighbor(edge.to, edge.direction);
    // The call stands before the "or" so that a reserve is tried in every direction, even after an
    // earlier one succeeded.
    if (IsReserveHex(point.hex, edge.direction, reserve, side))
      skipNext = PlaceReserve(reserve, point, side) || skipNext;
  }
  return skipNext;
}

int RunPasses(int highest, Side side) {
  // The direction of the walk changes each turn, so the same end of the line does not always
  // choose first.
  const bool odd = gGame.turn % 2 == 1;
  int last = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int level = highest; level >= 1; --level) {
      for (int step = 1; step < gFrontPointCount; ++step) {
        // With 100 points an even turn starts at 99 and ends at 1; entry 0 is not visited.
        last = odd ? step : gFrontPointCount - step;
        const LinePoint point = LinePointAt(last);
        // The extra step leaves out the neighbouring point, which spreads Axis reserves more
        // thinly.
        if (!IsPassedInPass(point, side, level, pass) && BackPoint(point, side)) ++step;
      }
    }
  }
  return last;
}

bool IsLeftOutOfGapSweep(const LinePoint& point, Side side) {
  const Hex hex = point.hex;
  if (IsSouthernLineBox(hex) || gAINetworkGrid.get(hex) < 1 || IsInAIExcludedBox(hex)) return true;
  if (LineEnemyInfluence(hex) == 0 || IsKurlandBeforeItFalls(hex, side) || point.hq < 1) return true;
  // A combat unit in the hex means that there is no gap to close.
  if (HexIsWater(hex) || HexController(hex) != side || ListCombatUnitsInHex(hex) > 0) return true;
  return DistanceToNearestEnemy(hex, side, 6) >= 6;
}

// Follows the same order as the reserve search, but for the point itself and with a least size of
// 3 for line units. Southern points skip kinds 11 and 10.
UnitId FindGapUnit(const LinePoint& point) {
  AIPullUnitsOutOfHex(point.hex, gGame.side, 0);
  SendFreeUnitOnItsWay(point.hex, 3);
  const UnitId candidate = PickCandidate(point.hex, point, 3);
  if (IsKept(candidate, point)) return candidate;
  if (const UnitId near = PickUnitForHexByDistance(point.hex, point.hq, 9)) return near;
  const bool southern = IsSouthernFrontHex(point.hex);
  if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 3}})) return sent;
  if (!southern) {
    if (const UnitId sent = SendFirstLineUnit(point.hex, {{point.hq, 11}})) return sent;
  }
  if (const UnitId sent = SendFirstLineUnit(point.hex, {{0, 3}})) return sent;
  if (southern) return SendFirstLineUnit(point.hex, {{0, 1}});
  return SendFirstLineUnit(point.hex, {{0, 10}, {0, 1}});
}

// True when the next point of the sweep is to be left out.
bool CloseGap(const LinePoint& point, Side side) {
  UnitId unit = FindGapUnit(point);
  if (unit < 1) {
    PullUnitFromReserveBox(point.hex, point.hq, kGapReserveKind);
    return false;
  }
  PutUnitOnLineHex(unit, point.hex);
  bool skipNext = false;
  // Only an arrival counts as closing the gap; otherwise the box is asked for a foot unit.
  if (gUnits[unit].hex() == point.hex) {
    SetAIUnitStatus(unit, UnitStatus::AiTasked);
    skipNext = side == kSideAxis;
  } else {
    unit = PullUnitFromReserveBox(point.hex, point.hq, kGapReserveKind);
  }
  KeepInReserve(unit, point.sector >= 1 ? point.sector : point.hq);
  return skipNext;
}

int RunGapSweep(Side side) {
  // Runs in the opposite direction to the reserve passes of the same turn.
  const bool even = gGame.turn % 2 == 0;
  int last = 0;
  for (int step = 1; step < gFrontPointCount; ++step) {
    last = even ? step : gFrontPointCount - step;
    const LinePoint point = LinePointAt(last);
    if (!IsLeftOutOfGapSweep(point, side) && CloseGap(point, side)) ++step;
  }
  return last;
}

}  // namespace

// The scan must come first, as its result is the top level for the passes. The value returned is
// the index of the last point the gap sweep visited, or 0 if there was none.
int BuildReserveLine() {
  const Side side = gGame.side;
  const int highest = ScanThreats(side);
  RunPasses(highest, side);
  return RunGapSweep(side);
}

}  // namespace qv
