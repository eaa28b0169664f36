/*
 * Finds a route between two hexes for the side to move, with step prices that depend on the
 * purpose of the route. AIPathCostSearch runs the best-first search, and RoutePricer supplies each
 * step's price, passing it through Base, Weighed and AlongMarks as far as its Next value says. The
 * mark grid links calls: some modes mark their ends and their route, and later searches can read
 * those marks as cheap or required ground. The mode number also serves as the search budget,
 * except for kAIRouteMarked.
 */
#include "game/ai/core/cost_search.h"

#include <algorithm>
#include <optional>

#include "game/ai/core/area_strength.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kMarkedRouteBudget = 899;
constexpr int kLastOpenPlace = 9994;
constexpr int kLongestRoute = 99;
constexpr int kMarkedAhead = 12;
constexpr int kWall = 9999;
constexpr int kEnemyWall = 9955;
constexpr int kWaterWall = 29'999;
constexpr int kShunned = 999;

// A step price, and whether the remaining rules of its kind still apply.
enum class Next { Weigh, Replace, Done };

// Weigh sends the price through Weighed and AlongMarks, Replace through AlongMarks alone, and Done
// keeps it as it stands.
struct Priced {
  int cost;
  Next next;
};

class RoutePricer {
 public:
  RoutePricer(Hex start, Hex target, int mode, int front)
      : start_(start), target_(target), mode_(mode), front_(front), side_(gGame.side), enemy_(OtherSide(side_)) {}

  int Price(const Hexside& step) const {
    const Hex to = step.to;
    if (!gGame.mapLimits.Contains(to.x, to.y) || !IsHexOnMap(to)) return kClosedStep;
    // The target costs 1 whatever its terrain, water or enemy zones, but the two along-marks modes
    // still demand that it is marked and controlled.
    Priced priced = to == target_ ? Priced{1, Next::Replace} : Base(step);
    if (priced.next == Next::Weigh) priced = Weighed(step, priced.cost);
    if (priced.next == Next::Replace) priced.cost = AlongMarks(to, priced.cost);
    return priced.cost;
  }

 private:
  bool Controls(Hex hex) const { return HexController(hex) == side_; }
  bool EnemyControls(Hex hex) const { return HexController(hex) == enemy_; }
  bool Owns(Hex hex) const { return HexOwner(hex) == side_; }
  bool EnemyOwns(Hex hex) const { return HexOwner(hex) == enemy_; }
  bool InEnemyZone(Hex hex) const { return HexInEnemyZoc(hex, side_); }
  bool Marked(Hex hex) const { return gAIMarkGrid.get(hex) == kAIRouteMark; }
  bool TouchesEnemy(Hex hex) const { return HexAdjacentToEnemyHex(hex, side_); }
  int Own(Hex hex) const { return gAIInfluence.get(hex).get(side_); }
  int Enemy(Hex hex) const { return gAIInfluence.get(hex).get(enemy_); }

  int TerrainCost(const Hexside& step) const {
    int cost = PlannedTerrainCost(HexTerrain(step.to), step.to) + InterdictionMoveCost(step.from, side_, 1) +
               MoveCostBetweenHexes(0, step.from, step.to);
    // This mode plans from the goal back to the unit, so the hexside is also priced in the
    // direction that the unit will cross it.
    if (mode_ == kAIRouteAvoidEnemy) cost += MoveCostBetweenHexes(0, step.to, step.from);
    return cost;
  }

  // Toward a front: the network and the enemy's weight steer the route.
  int FrontRouteCost(Hex to, int cost) const {
    // The first case that fits decides. The last one makes enemy ground off the network cheaper: 7
    // turns into 3.
    if (InEnemyZone(to) && FrontPointAt(to) == 0) {
      cost += 5;
    } else if (Controls(to) && IsHexTraced(to)) {
      cost += 4;
    } else if (EnemyControls(to) && IsHexTraced(to)) {
      cost += 1;
    } else if (EnemyControls(to) && cost > 1) {
      cost /= 2;
    }
    // Own influence must be at least 20 times the enemy's to avoid the charge: against 5, 100
    // passes and 99 pays. With 0 on both sides nothing is added.
    return Own(to) < 20 * Enemy(to) ? cost + 5 : cost;
  }

  Priced Base(const Hexside& step) const {
    const Hex to = step.to;
    if (mode_ == kAIRouteShort) {
      return {1 + (gAINoGoCache.get(to) ? 1 : 0) + (TouchesEnemy(to) ? 2 : 0), Next::Done};
    }
    int cost = TerrainCost(step);
    if (mode_ == kAIRouteToFront) return {FrontRouteCost(to, cost), Next::Done};
    if (mode_ == kAIRouteAvoidEnemy) {
      // Marks are tested before ownership and enemy zones, so a marked hex stays cheap even in
      // enemy hands.
      if (Marked(to)) return {Controls(step.from) && EnemyOwns(step.from) ? 10 : 1, Next::Done};
      if (EnemyOwns(to)) return {kEnemyWall, Next::Done};
      if (InEnemyZone(to)) return {cost + kEnemyWall, Next::Done};
    }
    if ((mode_ == kAIRouteMarked || mode_ == kAIRouteFrontAware) && HexIsWater(to)) {
      return {cost + kWall, Next::Replace};
    }
    // Front points matter only to a search made for a front. The front-aware mode bars those of
    // other fronts; the marked and marking modes bar every point but the start and the target,
    // which was priced before this.
    if (front_ > 0 && FrontPointAt(to) > 0) {
      if (mode_ == kAIRouteFrontAware && ServesOtherFront(FrontPointAt(to))) return {kWall, Next::Done};
      if ((mode_ == kAIRouteMarked || mode_ == kAIRouteMarking) && to != start_) return {kWall, Next::Replace};
    }
    if (mode_ == kAIRouteAvoidEnemy || mode_ == kAIRouteFrontAware) return {cost, Next::Weigh};
    if (mode_ > 9995 && Marked(to)) return {1, Next::Replace};
    // Plain budgets come through here as well: a step between two hexes that the side owns costs
    // 999 whatever the terrain, which steers routes onto other ground.
    if (Owns(step.from) && Owns(to)) return {kShunned, Next::Replace};
    if (IsAIRestrictedHexIfEnabled(to)) return {kShunned, Next::Replace};
    if (mode_ == kAIRouteMarked) {
      // Catches the step from ground that is controlled but not owned, which the ownership test
      // above lets by.
      if (Owns(to) && Controls(step.from)) return {kShunned, Next::Done};
      return {cost, Next::Weigh};
    }
    if (mode_ > 9995) return {cost, Next::Weigh};
    return {cost, Next::Replace};
  }

  bool ServesOtherFront(int point) const {
    const UnitId hq = gFrontPoints[point].hqs[0];
    return hq > 0 && gUnits.get(hq).front != front_;
  }

  // One point for each step by which the enemy's influence outweighs the side's.
  int InfluencePenalty(Hex to) const {
    // Equal influence of 100 costs 4: one for the 1.25 share and three for the multiples. Own 0
    // against 10 on an enemy-owned hex costs 18, nine tests and the 9 on top; own 400 against 100
    // costs nothing.
    const int own = Own(to);
    const double enemy = Enemy(to);
    int penalty = own == 0 && EnemyOwns(to) ? 9 : 0;
    for (double share : {0.01, 0.05, 0.1, 0.25, 0.5, 1.25}) penalty += enemy * share > own ? 1 : 0;
    for (int times : {2, 3, 4}) penalty += own < times * enemy ? 1 : 0;
    return penalty;
  }

  bool TouchesSide(Hex hex) const {
    return AnyHexside(hex, [this](const Hexside& edge) { return Controls(edge.to); });
  }

  // The rules of contact with the enemy; false when the mode's own additions are to be left out.
  bool ApplyContact(Hex to, int& cost) const {
    const bool land = !HexIsWater(to);
    const bool touchesEnemy = TouchesEnemy(to);
    // Held ground touching the enemy costs at least 3 and held ground behind it at least 12, which
    // pulls routes toward the line. The front-aware mode instead prices held land behind the line
    // at 1.
    if (Controls(to) && touchesEnemy) {
      cost = std::max(cost, 3);
    } else if (mode_ == kAIRouteFrontAware) {
      if (Controls(to) && land) {
        cost = 1;
        return false;
      }
      if (EnemyControls(to) && !TouchesSide(to) && land && cost < 3) {
        cost = 3;
        return false;
      }
    } else if (Controls(to)) {
      cost = std::max(cost, 12);
    }
    if (mode_ == kAIRouteMarked && EnemyControls(to) && land && cost < 3) cost = 3;
    return true;
  }

  Priced Weighed(const Hexside& step, int cost) const {
    const Hex to = step.to;
    if (HexIsWater(to)) cost = kWaterWall;
    cost += InfluencePenalty(to);
    bool additions = true;
    if (HexController(to) != HexOwner(to) && !InEnemyZone(to)) {
      // Replaces the terrain and influence charges gathered so far; the additions below still
      // apply.
      cost = 1;
    } else {
      additions = ApplyContact(to, cost);
    }
    const bool avoiding = mode_ == kAIRouteAvoidEnemy || mode_ == kAIRouteMarked;
    if (additions && avoiding) {
      // A third own unit on the hex triggers the 999. The last charge grows with contact: two
      // neighbours holding enemy units add 18.
      if (ListSideUnitsInHex(to, side_) > 2) cost += kShunned;
      if (mode_ == kAIRouteAvoidEnemy && InEnemyZone(step.from) && InEnemyZone(to)) cost += kEnemyWall;
      cost += 9 * CountAdjacentEnemyUnitHexes(to, side_);
    }
    if (mode_ == kAIRouteFrontAware) cost += HexClusterOwnerStrength(to, enemy_);
    if (EnemyControls(to) && HasMarkedLandNeighbour(to)) cost += 3;
    if (FrontPointAt(to) > 0) cost += 3;
    return {cost, Next::Replace};
  }

  int AlongMarks(Hex to, int cost) const {
    if (mode_ == kAIRouteAlongMarks) return Marked(to) && Controls(to) ? 1 : kWall;
    if (mode_ == kAIRouteAlongMarksFree) return Marked(to) && Controls(to) && !InEnemyZone(to) ? 1 : kWall;
    return cost;
  }

  Hex start_;
  Hex target_;
  int mode_;
  int front_;
  Side side_;
  Side enemy_;
};

bool MarksRoute(int mode) { return mode == kAIRouteMarked || mode == kAIRouteMarking || mode == kAIRouteMarkingLoose; }

// Marks the route as far as the twelfth hex that the side does not hold.
void MarkRoute(const HexPath& route) {
  int foreign = 0;
  for (Hex hex : route) {
    gAIMarkGrid[hex] = kAIRouteMark;
    // The route starts at the target, so a long one may stay unmarked toward its start. The mark
    // is set before the count, so the twelfth foreign hex is marked too.
    if (HexController(hex) != gGame.side && ++foreign >= kMarkedAhead) return;
  }
}

}  // namespace

int AIPathCostSearch(Hex from, Hex to, HexPath* path, int budgetOrMode, int front) {
  if (path) path->clear();
  ClearPathItems();
  const int budget = budgetOrMode == kAIRouteMarked ? kMarkedRouteBudget : budgetOrMode;
  if (!IsHexOnMap(from) || !IsHexOnMap(to)) return kNoPath;
  // Both ends are marked before the search and stay marked even when it fails or the hexes are
  // equal.
  if (budgetOrMode == kAIRouteMarked || budgetOrMode == kAIRouteMarking) {
    gAIMarkGrid[from] = kAIRouteMark;
    gAIMarkGrid[to] = kAIRouteMark;
  }
  if (from == to) return 0;

  const RoutePricer pricer(from, to, budgetOrMode, front);
  BestFirstSearch search(from, to, budget, {.lastPlace = kLastOpenPlace});
  const SearchEnd end = search.Run([&pricer](const Hexside& step) { return pricer.Price(step); });
  // Giving up looks like equal hexes to the caller: 0 and an empty path.
  if (end == SearchEnd::Overrun) return 0;
  if (end == SearchEnd::OutOfReach) return kNoPath;

  // The trace gives up as soon as it has written budget - 5 hexes, or more than kLongestRoute.
  const int longest = std::min(budget - 6, kLongestRoute);
  // A plain budget of 40 allows 34 hexes, the route modes reach the cap of 99, and a budget of 6
  // or less allows none.
  const HexPath route = search.TraceBack(std::max(longest, 0), [](Hex hex) {
    return RichestNeighbour(hex, [](const Hexside& step) { return IsHexOnMap(step.from); });
  });
  if (route.empty()) return 0;
  if (MarksRoute(budgetOrMode)) MarkRoute(route);
  if (path) *path = route;
  return static_cast<int>(route.size());
}

}  // namespace qv
