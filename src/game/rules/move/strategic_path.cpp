// The computer opponent's long moves, which mix rail, sea and road.

#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/path_search.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kLastPlace = 9999;
// A hexside that costs the truck pseudo-unit more than this to cross counts as closed, both when
// pricing a step and when tracing the path back.
constexpr int kDearestRiver = 990;
constexpr int kDearestStep = 8999;

// Prices are in rail hexes.
constexpr int kDamagedRailCost = 4;
// Puts road movement on the same scale as rail: a truck step of 3 movement points is priced 30, as
// much as three ferry crossings.
constexpr int kCostPerMovePoint = 10;
constexpr int kFerryCost = 10;
constexpr int kEmbarkingCost = 500;
constexpr int kInterdictionPerLevel = 10;

bool IsFerry(Hex hex) { return HexTerrain(hex) == kTerrainFerry; }
bool IsOwn(Hex hex) { return HexController(hex) == gGame.side; }
bool CanCrossHexside(Hex from, Hex to) { return MoveCostBetweenHexes(kTruckPseudoUnit, from, to) <= kDearestRiver; }

// The target is exempt from the stacking limit and from the control tests, so a path may end in a
// full or enemy hex. A land target must still be traced, though, like the land hexes on the way.
bool IsUsable(Hex hex, Hex target) {
  if (hex != target && ListUnitsInHex(hex) > kStackingLimit) return false;
  if (HexIsWater(hex)) return hex == target || HexController(hex) != OtherSide(gGame.side);
  return (hex == target || IsOwn(hex)) && IsHexTraced(hex);
}

// What the ferry rules make of a step, where they have a say.
std::optional<int> FerryRuleCost(Hex from, Hex to) {
  // Closing these steps means that a path under the ferry rules never pays kEmbarkingCost, which
  // SeaCost asks only for a step into this terrain.
  if (HexTerrain(to) == kTerrainWater) return kClosedStep;
  if (!HexIsWater(to) && IsFerry(from) && IsOwn(from)) return kFerryCost;
  if (IsFerry(to) && !HexIsWater(from) && IsOwn(to)) return kFerryCost;
  return std::nullopt;
}

// A step with water on at least one side.
int SeaCost(Hex from, Hex to) {
  // Going between land and water takes a port on the land side, unless the other hex is a ferry.
  if (!HexIsWater(from) && !IsFerry(to) && !HexHasPort(from)) return kClosedStep;
  if (!HexIsWater(to) && !IsFerry(from) && !HexHasPort(to)) return kClosedStep;
  if (!IsFerry(from) && HexTerrain(to) == kTerrainWater && HexHasPort(from)) return kEmbarkingCost;
  // The added 1 keeps quiet water from being free. Enemy interdiction of 35 gives 35 / 10 + 1 = 4.
  return gHexes[to].interdiction.get(OtherSide(gGame.side)) / kInterdictionPerLevel + 1;
}

// The order of the tests decides the price. The prohibitions come first and hold for every kind of
// step; a rail link then wins over the ferry rules, and only what is left is priced as sea or
// road.
int StepCost(const Hexside& step, Hex target, bool ferryRules) {
  const auto [from, to, direction] = step;
  if (!CanCrossHexside(from, to) || !IsUsable(to, target)) return kClosedStep;
  if (!gGame.mapLimits.Contains(to.x, to.y) || !CanUnitEnterHex(kTruckPseudoUnit, to)) return kClosedStep;
  if (RailJoins(step, gGame.side)) {
    return gHexes[to].railDamage >= kRailOutOfUse ? kDamagedRailCost : RailTrafficCost(to);
  }
  if (const auto cost = ferryRules ? FerryRuleCost(from, to) : std::nullopt) return *cost;
  if (HexIsWater(from) || HexIsWater(to)) return SeaCost(from, to);
  const int cost = kCostPerMovePoint * UnitMoveCostFrom(kTruckPseudoUnit, to, false, from);
  // With ten per movement point, 899 points give 8990 and pass, while 900 give 9000 and close the
  // step.
  return cost <= kDearestStep ? cost : kClosedStep;
}

}  // namespace

// Returns 0 when the start is the target and also when the search ends in an overrun, so 0 does
// not by itself mean that the unit has arrived.
int FindStrategicPath(Hex from, Hex to, HexPath* path, int budget, bool ferryRules) {
  BeginPathSearch(path);
  BestFirstSearch search(from, to, budget, {.lastPlace = kLastPlace});
  if (from == to) return 0;

  const SearchEnd end = search.Run([&](const Hexside& step) { return StepCost(step, to, ferryRules); });
  if (end != SearchEnd::Reached) return end == SearchEnd::Overrun ? 0 : kNoPath;
  // The search enters no hex outside the limits, so only the start can lie there.
  if (!gGame.mapLimits.Contains(from.x, from.y)) return kNoPath;
  // Tracing back checks only that the hexside can be crossed; it does not compare the step's price
  // with the budgets found.
  const auto crossable = [](const Hexside& step) { return CanCrossHexside(step.to, step.from); };
  return DeliverPath(search.TraceBack(kLongestPath, [&](Hex hex) { return RichestNeighbour(hex, crossable); }), path);
}

}  // namespace qv
