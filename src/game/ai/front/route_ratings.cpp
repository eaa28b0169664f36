/*
 * Judges routes, flank hexes and front points from the map as it stands, and answers with a
 * number, a hex or a yes or no; no unit is moved. The route functions split a journey at its
 * midpoint, may swap that for a safer hex, and search outward from there to each end or point.
 * They take the side from gGame, so they answer for the side to move. RateAttackRoute needs
 * gAIInfluence filled beforehand, and the front-point functions need a built list. The flood is
 * the exception that renews shared state, the side's network.
 */
#include "game/ai/front/route_ratings.h"

#include <vector>

#include "engine/hex_grid.h"
#include "game/ai/core/area_strength.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/hex_questions.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/unit_placement.h"
#include "game/ai/placement.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/terrain.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/path_search.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kSourceSearchRadius = 15;
constexpr int kHopelessRoute = 9'999'999;
// A route whose middle is this near the enemy is moved back, when its ends are at least kFarApart steps apart.
constexpr int kCrowdedMiddle = 2;
constexpr int kFarApart = 8;
// The route planner's mode for enemy size counts.
constexpr int kAIRouteEnemySize = 3456;

// Halves are dropped: (3, 4) and (6, 9) give (4, 6).
Hex Middle(Hex a, Hex b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// An x of 0 or less from the search is read as nothing found, and the given hex is kept.
Hex SaferOr(Hex hex, Side side, int radius) {
  const Hex safer = FindSaferHexNear(hex, side, radius);
  return safer.x > 0 ? safer : hex;
}

// An empty path means that no route was found; callers then find no hexes to add up.
HexPath RouteLeg(Hex from, Hex to, int mode) {
  HexPath path;
  const int count = AIPathCostSearch(from, to, &path, mode, 0);
  if (count <= 0) return {};
  path.resize(count);
  return path;
}

}  // namespace

bool FloodFromSafestSourceCity(Side side) {
  CityId safest = 0;
  int farthest = -1;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != side || city.depot != kDepotNationalSource || !IsCityOnMap(id)) continue;
    const int distance = DistanceToNearestEnemy(city.hex(), side, kSourceSearchRadius);
    // Equal distances pass, so the later city wins a tie: distances 6, 9 and 9 pick the third.
    // Starting from -1 lets a city at distance 0 qualify.
    if (distance < farthest) continue;
    safest = id;
    farthest = distance;
  }
  if (safest == 0) return false;
  FloodNetworkFrom(gCities[safest].hex(), side, 1, 1, true, 999);
  return true;
}

// Both hexes must be clear of enemy hexes: the given one is tested once, before its neighbours are
// looked at.
bool HasSafeNeighbourOfListedNation(Hex hex, Side side) {
  if (HexAdjacentToEnemyHex(hex, side)) return false;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (!gHexes.contains(next) || HexAdjacentToEnemyHex(next, side) || !IsHexOnMap(next)) continue;
    const int nation = gHexes[next].nation;
    if (nation == 45 || nation == 50 || nation == kNationYugoslavia || nation == kNationRumania) return true;
  }
  return false;
}

int RateAttackRoute(Hex a, Hex b, bool useSafeMiddle, bool discountInfluence) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  Hex middle = Middle(a, b);
  if (useSafeMiddle && DistanceToNearestEnemy(middle, enemy, 4) <= kCrowdedMiddle && MapHexSteps(a, b) >= kFarApart) {
    middle = SaferOr(middle, enemy, 4);
  }
  int influence = 0;
  int strength = 0;
  for (const Hex end : {a, b}) {
    HexPath leg = RouteLeg(middle, end, kAIRouteMarkingLoose);
    if (leg.empty()) continue;
    // The end is appended so that the hex to be attacked is weighed along with the way to it.
    leg.push_back(end);
    for (const Hex hex : leg) {
      if (HexController(hex) == side) continue;
      const int area = HexAreaStrength(hex);
      const int own = gAIInfluence.get(hex).get(side);
      // Whole-number division sets the bar at six times the area strength: against 5, an influence
      // of 29 gives 4 and fails, 30 gives 5 and passes. One failing hex settles the whole route.
      if (own / 6 < area) return kHopelessRoute;
      influence += own;
      strength += area;
    }
  }
  // With strength 40 and influence 240 this gives 40 - 60 = -20, which is returned as 1.
  if (discountInfluence) strength -= influence / 4;
  return strength <= 0 ? 1 : strength;
}

Hex PickFlankHex(Hex a, Hex b, int mode) {
  const Side enemy = OtherSide(gGame.side);
  const Hex middle = Middle(a, b);
  if (DistanceToNearestEnemy(middle, enemy, 4) > 3 || MapHexSteps(a, b) < kFarApart) return {};
  const Hex safer = FindSaferHexNear(middle, enemy, 6);
  // Mode 0 passes on the search result even when nothing was found; the other modes need a real
  // hex to measure the shift from.
  if (mode == 0) return safer;
  if (safer.x <= 0) return {};
  const int dx = (middle.x - safer.x) / 2;
  const int dy = (middle.y - safer.y) / 2;
  // An end shifted past the middle is drawn back halfway to it.
  const auto shifted = [&](Hex end) {
    Hex moved{end.x - dx, end.y - dy};
    // The shift stands only if it brings the end at least two steps nearer the middle. With middle
    // (20, 20) and safer hex (20, 14), the end (10, 20) moves to (10, 17), which is no nearer, so
    // the result is (15, 18).
    if (MapHexSteps(end, middle) < MapHexSteps(moved, middle) + 2) moved = Middle(middle, moved);
    return moved;
  };
  return mode == 1 ? shifted(a) : shifted(b);
}

int SumEnemySizeToPoints(int first, int last) {
  if (first >= last) return 0;
  const Side enemy = OtherSide(gGame.side);
  const Hex from = gFrontPoints.get(first).hex;
  const Hex to = gFrontPoints.get(last).hex;
  Hex middle = Middle(from, to);
  if (DistanceToNearestEnemy(middle, enemy, 3) < 3 && MapHexSteps(from, to) > 7) middle = SaferOr(middle, enemy, 4);
  // The legs all start at the same middle and can share hexes, so units are ticked off by id
  // across all of them.
  std::vector<bool> counted(kUnitSlots, false);
  int total = 0;
  hexUnitList_s list;
  for (int point = first; point < last; ++point) {
    for (const Hex hex : RouteLeg(middle, gFrontPoints.get(point).hex, kAIRouteEnemySize)) {
      // The list is reused from hex to hex; without the reset, entries of the hex before could be
      // read again.
      list.count = 0;
      ListSideCombatUnitsInHex(hex, enemy, &list, true);
      for (int k = 0; k < list.count; ++k) {
        const UnitId id = list.ids[k];
        if (counted[id]) continue;
        counted[id] = true;
        total += UnitSizeValue(id);
      }
    }
  }
  return total;
}

namespace {

bool IsHoldableGround(Hex hex, Side side) {
  if (HexIsWater(hex) || HexTerrain(hex) == kTerrainImpassable || !IsHexOnMap(hex)) return false;
  // Ground beside an unusable hex is accepted only under enemy zone of control.
  return !HexBordersUnusableHex(hex) || HexInEnemyZoc(hex, side);
}

bool IsQuietEdge(Hex hex, Side side) {
  return (BordersNeutralOrUnusableHex(hex) || IsCoastalHex(hex)) && !HexAdjacentToEnemyHex(hex, side);
}

}  // namespace

bool IsFrontPointWorthHolding(int point, int loose) {
  const Side side = gGame.side;
  const Hex hex = gFrontPoints.get(point).hex;
  if (!IsHoldableGround(hex, side)) return false;
  // Ground the side does not control may have strength up to 3 at loose 0, 9 at loose 1 and 15 at
  // loose 2.
  if (HexController(hex) != side && HexOwnerAIStrength(hex) > 6 * loose + 3) return false;
  if (CountNeighboursControlledBy(hex, side) == 0 || !IsHexFitForFrontPoint(hex)) return false;
  const bool inZone = HexInEnemyZoc(hex, side);
  if (side == kSideSoviet && IsHexNearNation7Or18(hex) && !inZone) return false;
  if (DistanceToNearestEnemy(hex, side, 10) > 9 || IsQuietEdge(hex, side)) return false;
  // From here on the manning of the two neighbouring points decides, which a loose search ignores.
  if (loose > 0) return true;
  const int before = ListSideCombatUnitsInHex(gFrontPoints.get(point - 1).hex, side);
  const int after = ListSideCombatUnitsInHex(gFrontPoints.get(point + 1).hex, side);
  // At a posture above 1, one manned neighbour is enough to leave this point empty.
  if (gAIPosture > 1 && (before > 0 || after > 0)) return false;
  const bool enemyNear = DistanceToNearestEnemy(hex, side, 4) <= 3;
  if (!HexAdjacentToEnemyHex(hex, side) && (before > 0 || after > 0) && !enemyNear) return false;
  // What still fails here is a point touching an enemy hex, with both neighbours manned, outside
  // enemy zone of control and with no enemy within 3.
  return inZone || before <= 0 || after <= 0 || enemyNear;
}

}  // namespace qv
