/*
 * Finds routes for the side to move by running one shared best-first search under three different
 * step prices. A finder clears the caller's path, rejects hexes off the map, and hands SearchRoute
 * its budget, its limits, a price function and a read-back rule. SearchRoute closes steps that
 * leave the scenario's limits, then turns the way the search ended into a length, 0 or kNoPath.
 * The finders also meet in gAIMarkGrid: the safe route clears it and writes to it, while the
 * front-line price reads it.
 */
#include "game/ai/operations/path_searches.h"

#include <algorithm>
#include <optional>

#include "game/ai/core/area_strength.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/terrain.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

// More than the whole safe budget of 99, so a safe route can never pay for such a step.
constexpr int kWall = 9999;
constexpr int kSafeBudget = 99;
constexpr int kSafeLongest = 99;
constexpr int kAvoidingBudget = 99'999;
constexpr int kAvoidingLastPlace = 7994;
constexpr int kAvoidingLongest = 598;
constexpr int kLastOpenPlace = 9994;
constexpr int kFrontLineLongest = 99;
constexpr int kScriptMark = 7;
constexpr int kNearEnemyMark = 78;

// The price of a hex's terrain on foot, whatever unit walks it.
int FootCost(Hex hex) { return TerrainMoveCostForUnit(HexTerrain(hex), kMoveClassMotorized, 0, hex); }

// The searches keep to the scenario's part of the map.
bool IsSearchable(Hex hex) { return gGame.mapLimits.Contains(hex.x, hex.y) && IsHexOnMap(hex); }

// Runs the shared search with the step price and hands back the route read back from the target.
template <class StepCost, class Previous>
int SearchRoute(Hex from, Hex to, int budget, int lastPlace, int longest, HexPath* path, StepCost stepCost,
                Previous previous) {
  BestFirstSearch search(from, to, budget, {.cheapestStep = 0, .lastPlace = lastPlace});
  if (from == to) return 0;
  const SearchEnd end = search.Run([&](const Hexside& step) {
    if (!IsSearchable(step.to)) return kClosedStep;
    return stepCost(step);
  });
  if (end == SearchEnd::Overrun) return 0;
  if (end == SearchEnd::OutOfReach) return kNoPath;
  HexPath route = search.TraceBack(std::max(longest, 0), previous);
  const int length = static_cast<int>(route.size());
  // The caller's path is written only on success. The earlier returns leave it alone, which is why
  // the finders clear it before they search.
  if (path) *path = std::move(route);
  return length;
}

std::optional<Hex> RichestOnMap(Hex hex) {
  return RichestNeighbour(hex, [](const Hexside& step) { return IsHexOnMap(step.from); });
}

// The first test that fits sets the surcharge, so they do not add up: a hex in an enemy zone pays
// 75 whoever owns it, and one that the side both owns and controls pays 25, not 30. Out of a
// budget of 99, one step into an enemy zone leaves at most 24 for the rest of the route, so a
// second one cannot be paid for.
int SafeLandStepCost(const Hexside& step) {
  const Hex hex = step.to;
  const Side side = gGame.side;
  if (HexIsWater(hex) || HexTerrain(hex) == kTerrainImpassable) return kWall;
  const int terrain = FootCost(hex);
  if (HexInEnemyZoc(hex, side)) return terrain + 75;
  if (HexOwner(hex) == side) return terrain + 25;
  if (HexController(hex) == side) return terrain + 5;
  return terrain;
}

// The read-back of a safe route marks the enemy around each hex that it weighs on the way, when it is near.
std::optional<Hex> RichestMarkingNearEnemy(Hex hex) {
  std::optional<Hex> richest;
  int most = 0;
  for (const Hexside& edge : Hexsides(hex)) {
    // Starting from 0 with a strict comparison skips hexes with no budget left and keeps the first
    // of equals.
    if (!IsHexOnMap(edge.to) || gSearchGrid.Budget(edge.to) <= most) continue;
    richest = edge.to;
    most = gSearchGrid.Budget(edge.to);
    // This runs whenever the running best rises, not just for the final choice. With neighbours
    // holding 40, 55 and 50 in that order, the first two are tested for marking and the third is
    // not.
    if (DistanceToNearestEnemy(edge.to, gGame.side, 3) < 3) {
      gAIMarkGrid[edge.to] = kNearEnemyMark;
      MarkEnemyHexAndNeighbours(edge.to);
    }
  }
  return richest;
}

bool HoldsCombatUnitsOf(Hex hex, Side side) {
  return HexController(hex) == side && ListSideCombatUnitsInHex(hex, side) > 0;
}

// Enemy size counts on the hex itself and again for its occupied neighbours, so skirting a stack
// is charged at every hex beside it. Terrain 2 with units of size 10 on the hex and 8 on a
// neighbour costs 2 + 10 + 8 = 20. Enemy ground without combat units adds just 1.
int AvoidingStepCost(const Hexside& step) {
  const Hex hex = step.to;
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  if (HexIsWater(hex)) return kWall;
  int cost = FootCost(hex);
  if (HoldsCombatUnitsOf(hex, enemy)) {
    cost += HexSideUnitSizeSum(hex, enemy);
  } else if (HexController(hex) == enemy) {
    cost += 1;
  } else if (HexController(hex) != side) {
    return kWall;
  }
  for (const Hexside& edge : Hexsides(hex)) {
    if (IsHexOnMap(edge.to) && HoldsCombatUnitsOf(edge.to, enemy)) cost += HexSideUnitSizeSum(edge.to, enemy);
  }
  return cost;
}

// What the enemy puts in the way on a hex that it holds.
int EnemyHexCost(Hex hex, int cost) {
  const Side side = gGame.side;
  const Side enemy = OtherSide(side);
  const bool apart = !HexAdjacentToEnemyHex(hex, enemy);  // touches no hex that the side to move holds
  // A base cost of 12 becomes 5 here. Inside the enemy's zone but still apart, an empty hex costs
  // 7; an empty one that touches the side's ground stays at 12. A lone defender below 100 makes it
  // 14 or 16, one below 200 makes it 17, and two defenders make it 20 or 23, the lower figure
  // being for hexes that lie apart.
  if (apart && !HexInEnemyZoc(hex, side)) return cost / 3 + 1;
  hexUnitList_s defenders;
  const int count = ListSideCombatUnitsInHex(hex, enemy, &defenders);
  if (count == 0) return apart ? cost / 2 + 1 : cost;
  const int defence = count == 1 ? AIUnitDefenceStrength(defenders.ids[0]) : 0;
  if (count == 1 && defence < 100) return cost + (apart ? 2 : 4);
  if (count == 1 && defence < 200) return cost + 5;
  return cost + count + (apart ? 6 : 9);
}

// Prices a step of the attack route: the ground crossed plus the area strength around the hex,
// then weighed by who holds it and how well.
class FrontLinePricer {
 public:
  int operator()(const Hexside& step) const {
    const Hex hex = step.to;
    // Marked hexes bypass all pricing and so draw the route along them. The marks must be set
    // after the last FindSafeLandPath, because that clears the same grid.
    if (gAIMarkGrid[hex] == kScriptMark) return 1;
    return std::max(Weighed(hex, Ground(step) + HexAreaStrength(hex)), 1);
  }

 private:
  static int Ground(const Hexside& step) {
    const Side side = gGame.side;
    // A mountain entered along the side's own rail is priced as rough ground, so passes with a
    // railway stay usable.
    const bool pass = HexTerrain(step.to) == kTerrainMountain && HexsideHasOwnRail(step.from, step.to);
    const int terrain =
        pass ? TerrainMoveCostForUnit(kTerrainRough, kMoveClassMotorized, 0, step.to) : FootCost(step.to);
    return terrain + InterdictionMoveCost(step.from, side, kMoveClassMotorized) +
           MoveCostBetweenHexes(0, step.from, step.to);
  }

  static int Weighed(Hex hex, int cost) {
    const Side side = gGame.side;
    // Tested before control, so a hex facing weak enemies alone gets the discount whoever holds
    // it: 12 becomes 4.
    if (OnlyWeakEnemiesAdjacent(hex, side) && !HexInEnemyZoc(hex, side)) return cost / 4 + 1;
    if (HexController(hex) == OtherSide(side)) return EnemyHexCost(hex, cost);
    if (HexController(hex) == side) {
      // On the side's own ground a flat price replaces the computed one: 12 on a hex numbered as a
      // front point, 99 elsewhere. That keeps the route from running along behind the side's own
      // line.
      const int point = gAITargetGrid[hex];
      return point > 0 && point < gFrontPointCount ? 12 : 99;
    }
    return cost;
  }
};

}  // namespace

int HexSideUnitSizeSum(Hex hex, Side side) {
  hexUnitList_s units;
  const int count = ListSideCombatUnitsInHex(hex, side, &units);
  int sum = 0;
  // Bounded by the list's size as well as by the count, so a count larger than the list cannot
  // read past its end.
  for (int i = 0; i < count && i < units.Size(); ++i) {
    if (!IsSupportUnit(units.ids[i])) sum += UnitSizeValue(units.ids[i]);
  }
  return sum;
}

int FindSafeLandPath(Hex from, Hex to, HexPath* path) {
  if (path) path->clear();
  if (!IsHexOnMap(from) || !IsHexOnMap(to)) return kNoPath;
  // The read-back adds its marks during the search, so old ones must go first. A call with a hex
  // off the map returns earlier and keeps them.
  gAIMarkGrid.clear();
  return SearchRoute(from, to, kSafeBudget, kLastOpenPlace, kSafeLongest, path, SafeLandStepCost,
                     RichestMarkingNearEnemy);
}

int FindPathAvoidingEnemyStrength(Hex from, Hex to, HexPath* path) {
  if (path) path->clear();
  if (!IsHexOnMap(from) || !IsHexOnMap(to)) return kNoPath;
  return SearchRoute(from, to, kAvoidingBudget, kAvoidingLastPlace, kAvoidingLongest, path, AvoidingStepCost,
                     RichestOnMap);
}

int FindFrontLinePath(Hex from, Hex to, HexPath* path, int budget) {
  HexPath route;
  BeginPathSearch(&route);
  if (path) path->clear();
  if (!IsHexOnMap(from) || !IsHexOnMap(to)) return kNoPath;
  // The read-back gives up once it has written budget - 5 hexes, or more than a hundred.
  const int longest = std::min(budget - 6, kFrontLineLongest);
  // A budget of 50 gives a longest route of 44 and one of 200 gives 99. Below 6 the limit turns
  // negative, and SearchRoute raises it to 0.
  const int length = SearchRoute(from, to, budget, kLastOpenPlace, longest, &route, FrontLinePricer{}, RichestOnMap);
  if (length <= 0) return length;
  DeliverPath(route, path);
  return length;
}

}  // namespace qv
