// The heap, the stamped grid and the steps left unpriced must not change any result. Each search is compared here with
// its plain form, a sorted list over a cleared grid, on random maps full of ties.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "game/data/game_record.h"
#include "game/data/weather.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/best_first_search.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/supply/flood_list.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/turn/freight/depot_network.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kNorthWest{100, 200};
constexpr Hex kSouthEast{123, 219};
constexpr Hex kStart{104, 210};
constexpr int kFrontColumn = 118;

class SortedList {
 public:
  int PlaceFor(int budget) const {
    return static_cast<int>(std::ranges::upper_bound(entries, budget, {}, &OpenHex::budget) - entries.begin());
  }
  void Push(Hex hex, int budget) { entries.insert(entries.begin() + PlaceFor(budget), {hex, budget}); }
  OpenHex Pop() {
    const OpenHex last = entries.back();
    entries.pop_back();
    return last;
  }
  std::vector<OpenHex> entries;
};

struct HexValues {
  int& operator[](Hex hex) { return values[{hex.x, hex.y}]; }
  std::map<std::pair<int, int>, int> values;
};

std::vector<Hex> AllHexes() {
  std::vector<Hex> hexes;
  for (int x = kNorthWest.x; x <= kSouthEast.x; ++x) {
    for (int y = kNorthWest.y; y <= kSouthEast.y; ++y) hexes.push_back({x, y});
  }
  return hexes;
}

bool IsInside(Hex hex) { return gGame.mapLimits.Contains(hex.x, hex.y); }

// Prices every step, and stops once the target is reached and `settleAt` hexes are open.
HexValues PlainSearch(int budget, Hex target, int settleAt, const std::function<int(const Hexside&)>& cost) {
  HexValues grid;
  SortedList open;
  grid[kStart] = budget;
  open.Push(kStart, budget);
  while (!open.entries.empty() && !(grid[target] > 0 && std::ssize(open.entries) >= settleAt)) {
    const OpenHex from = open.Pop();
    for (const Hexside& step : Hexsides(from.hex)) {
      const int left = from.budget - (IsInside(step.to) ? cost(step) : kImpassableCost);
      if (left <= grid[step.to]) continue;
      grid[step.to] = left;
      open.Push(step.to, left);
    }
  }
  return grid;
}

// A ferry on one side of the step and land on the other.
bool IsFerryLanding(const Hexside& step) {
  const int from = HexTerrain(step.from);
  const int to = HexTerrain(step.to);
  return (from == kTerrainFerry) != (to == kTerrainFerry) && from != kTerrainWater && to != kTerrainWater;
}

// A flood over land and ferries from kStart, with the side's own rail next to free near the source. A ferry is
// entered whoever holds it, as water is.
HexValues PlainFlood(bool needsIntactRail, const std::function<int(const Hexside&)>& movePoints) {
  HexValues trace;
  SortedList open;
  trace[kStart] = 1;
  open.Push(kStart, 999'999);
  while (!open.entries.empty()) {
    const OpenHex from = open.Pop();
    for (const Hexside& step : Hexsides(from.hex)) {
      const bool held = HexController(step.to) == kSideAxis || HexTerrain(step.to) == kTerrainFerry;
      if (!held || !IsCrossable(step)) continue;
      const bool rail = (gHexes[step.from].rail[kSideAxis] >> step.direction & 1) && gHexes[step.to].rail[kSideAxis] &&
                        HexOwner(step.from) == kSideAxis && HexOwner(step.to) == kSideAxis &&
                        !(needsIntactRail && gHexes[step.to].railDamage) && !HexInEnemyZoc(step.from, kSideAxis);
      int cost = 1000 * movePoints(step);
      if (rail && trace[step.from] < 800) {
        cost = HexInEnemyZoc(step.to, kSideAxis) ? 1000 : 1;
      } else if (rail && needsIntactRail && !IsFerryLanding(step)) {
        cost = 1000;
      }
      // A step that may not be made is closed, and so is one that the budget does not cover.
      if (cost >= 1000 * kImpassableCost || cost > from.budget) continue;
      const int value = 1'000'000 - (from.budget - cost);
      if (trace[step.to] > 0 && trace[step.to] <= value) continue;
      trace[step.to] = value;
      open.Push(step.to, from.budget - cost);
    }
  }
  return trace;
}

class PlainSearchTest : public GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  PlainSearchTest() {
    AddCostTables();
    gGame.mapLimits = {kNorthWest.x, kNorthWest.y, kSouthEast.x + 1, kSouthEast.y + 1};
    constexpr int kTerrains[] = {kTerrainClear, kTerrainClear, kTerrainClear,
                                 kTerrainWoods, kTerrainRough, kTerrainSwamp};
    for (Hex hex : AllHexes()) {
      AddLand(hex, hex, hex.x < kFrontColumn ? kSideAxis : kSideSoviet, kTerrains[Draw(6)]);
      gHexes[hex].roadSystem = static_cast<std::uint8_t>(Draw(3));
      gHexes[hex].railDamage = Draw(12) == 0 ? 50 : 0;
      if (Draw(6) == 0) AddRiver(hex, Draw(6), Draw(2) == 0);
      if (Draw(20) == 0) gHexes[hex].impassableRiver = static_cast<std::uint8_t>(1 << Draw(6));
    }
    AddRail(kStart, {kFrontColumn - 1, kNorthWest.y + Draw(20)}, kSideAxis);
    AddRail(AnyHex(), AnyHex(), kSideAxis);
    for (int i = 0; i < 4; ++i) AddDivision(kSideSoviet, {kFrontColumn, kNorthWest.y + Draw(20)});
    mover = AddDivision(kSideAxis, kStart);
    gUnits[mover].motorized = kMotorizedPermanent;
    gUnits[mover].move = gUnits[mover].cur = 40;
  }

  int Draw(int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); }
  Hex AnyHex() { return {kNorthWest.x + 6 + Draw(12), kNorthWest.y + Draw(20)}; }

  // Mountains, some of them along the side's rail, snow, battles and air interdiction. No hex's ground condition is
  // known yet.
  void AddMountainsSnowBattlesAndInterdiction() {
    gGame.zoneWeather.fill(static_cast<std::uint8_t>(Draw(2) == 0 ? kGroundHeavySnow : kGroundClear));
    for (Hex hex : AllHexes()) {
      hexData_s& data = gHexes[hex];
      if (hex != kStart && Draw(5) == 0) data.terrain = kTerrainMountain;
      data.snow = static_cast<std::int8_t>(Draw(3) == 0 ? Draw(10) : 0);
      data.groundConditionCache = 0;
      data.interdiction[kSideSoviet] = static_cast<std::uint8_t>(Draw(4) == 0 ? Draw(80) : 0);
      data.battleDelay = static_cast<std::uint8_t>(Draw(8) == 0 ? 1 + Draw(2) : 0);
    }
  }

  std::mt19937 random{GetParam()};
  UnitId mover = 0;
};

TEST_P(PlainSearchTest, OpenListActsAsASortedList) {
  OpenList heap;
  SortedList sorted;
  for (int i = 0; i < 600; ++i) {
    const int budget = Draw(6);
    ASSERT_EQ(heap.WouldInsertBeyond(20, budget), sorted.PlaceFor(budget) > 20);
    heap.Push({i, 0}, budget);
    sorted.Push({i, 0}, budget);
    if (Draw(3) > 0) {
      ASSERT_EQ(heap.Pop().hex, sorted.Pop().hex);
    }
  }
}

// The stacks near the first budget and the heap for the rest give one order between them, however the budgets fall
// about the first: as a search's do, far above and below it, or crowded at the edges of what is stacked.
TEST_P(PlainSearchTest, OpenListActsAsASortedListWhereverTheBudgetsFall) {
  struct Spread {
    int first;
    int lowest;
    int highest;
  };
  constexpr Spread kSpreads[] = {
      {400, 340, 402}, {400, -3000, 3000}, {0, -970, 70}, {-50, -2000, -40}, {1'000'000, 0, 1'000'100}};
  for (const Spread& spread : kSpreads) {
    OpenList open;
    SortedList sorted;
    const auto push = [&](int i, int budget) {
      ASSERT_EQ(open.WouldInsertBeyond(30, budget), sorted.PlaceFor(budget) > 30) << spread.first << " " << i;
      open.Push({i, 0}, budget);
      sorted.Push({i, 0}, budget);
    };
    push(0, spread.first);
    for (int i = 1; i < 800; ++i) {
      // Ties are common, so most budgets come from a few values.
      const int budget = Draw(4) == 0 ? spread.lowest + Draw(spread.highest - spread.lowest + 1)
                                      : spread.first - Draw(spread.first - spread.lowest + 1) / 50 * 50;
      push(i, budget);
      if (Draw(3) > 0) {
        const OpenHex taken = open.Pop();
        ASSERT_EQ(taken.budget, sorted.entries.back().budget) << spread.first << " " << i;
        ASSERT_EQ(taken.hex, sorted.Pop().hex) << spread.first << " " << i;
      }
    }
    while (!sorted.entries.empty()) ASSERT_EQ(open.Pop().hex, sorted.Pop().hex) << spread.first;
    EXPECT_TRUE(open.Empty());
  }
}

// Any budget may be pushed, however far it lies from the first: the stacks are placed without overflowing.
TEST(OpenListTest, ActsAsASortedListAtTheEndsOfTheIntegers) {
  constexpr int kLeast = INT_MIN;
  constexpr int kMost = INT_MAX;
  const std::vector<std::vector<int>> kPushes = {
      {kMost, kLeast, kMost - 1, 0, kLeast + 1, kMost, kMost - 960},
      {kLeast, kMost, kLeast, -1, kLeast + 63, kLeast + 64, kMost - 960},
      {0, kMost, kLeast, 64, 63, -960, -961, kLeast},
  };
  for (const std::vector<int>& pushes : kPushes) {
    OpenList open;
    SortedList sorted;
    for (int i = 0; i < std::ssize(pushes); ++i) {
      ASSERT_EQ(open.WouldInsertBeyond(2, pushes[i]), sorted.PlaceFor(pushes[i]) > 2) << pushes[0] << " " << i;
      open.Push({i, 0}, pushes[i]);
      sorted.Push({i, 0}, pushes[i]);
    }
    while (!sorted.entries.empty()) {
      const OpenHex taken = open.Pop();
      ASSERT_EQ(taken.budget, sorted.entries.back().budget) << pushes[0];
      ASSERT_EQ(taken.hex, sorted.Pop().hex) << pushes[0];
    }
  }
}

TEST_P(PlainSearchTest, FloodListActsAsASortedList) {
  constexpr int kBudgets[] = {0, 63, 64, 5000, kFloodBudget - 1, kFloodBudget};
  FloodList::Begin().Push(kStart, kFloodBudget);  // as left by a flood that gave up
  FloodList& stacks = FloodList::Begin();
  SortedList sorted;
  for (int i = 0; i < 600 || !sorted.entries.empty(); ++i) {
    if (i < 600) {
      const int budget = kBudgets[Draw(6)];
      stacks.Push({i % 300, i / 300}, budget);
      sorted.Push({i % 300, i / 300}, budget);
    }
    if (Draw(3) == 0) continue;
    const OpenHex taken = stacks.Pop();
    ASSERT_EQ(taken.budget, sorted.entries.back().budget);
    ASSERT_EQ(taken.hex, sorted.Pop().hex);
  }
  EXPECT_TRUE(stacks.Empty());
}

TEST_P(PlainSearchTest, RememberedZonesAreThoseAskedHexByHex) {
  for (int i = 0; i < 40; ++i) {
    const Hex hex = AnyHex();
    const Side side = kPlayingSides[Draw(2)];
    if (Draw(4) > 0) gHexControl[hex].controller = static_cast<std::uint8_t>(side);
    const UnitId unit = AddDivision(side, hex);
    gUnits[unit].routed = Draw(4) == 0;
  }
  for (Side side : kPlayingSides) {
    EnemyZones zones(side);
    for (int pass = 0; pass < 2; ++pass) {
      for (Hex hex : AllHexes()) ASSERT_EQ(zones.Cover(hex), HexInEnemyZoc(hex, side)) << hex.x << "," << hex.y;
    }
  }
}

// Water, neutral ground, HQs that man nothing, stacks of both sides and the edge of the scenario's map.
TEST_P(PlainSearchTest, SpreadZonesAreThoseAskedHexByHex) {
  for (Hex hex : AllHexes()) {
    if (Draw(8) == 0) gHexes[hex].terrain = kTerrainWater;
    if (Draw(10) == 0) gHexControl[hex].controller = static_cast<std::uint8_t>(Draw(4));
  }
  for (int i = 0; i < 60; ++i) {
    const bool onEdge = Draw(5) == 0;
    const Hex hex = onEdge ? Hex{kSouthEast.x + Draw(2), kNorthWest.y + Draw(20)} : AnyHex();
    const Side side = kPlayingSides[Draw(2)];
    const UnitId unit = Draw(4) == 0 ? AddHq("Corps", side, hex) : AddDivision(side, hex);
    gUnits[unit].routed = Draw(4) == 0;
  }
  RebuildHexStacks();

  const ExertedZones spread;
  for (Hex hex : AllHexes()) {
    const int asked = (HexInEnemyZoc(hex, kSideSoviet) ? ZocBit(kSideAxis) : 0) |
                      (HexInEnemyZoc(hex, kSideAxis) ? ZocBit(kSideSoviet) : 0);
    ASSERT_EQ(spread.At(hex), asked) << hex.x << "," << hex.y;
  }
}

TEST_P(PlainSearchTest, UnitPathIsTheSameWhereverThePlainSearchStops) {
  const auto cost = [&](const Hexside& step) { return UnitMoveCostFrom(mover, step.to, true, step.from); };
  for (int i = 0; i < 24; ++i) {
    const int mode = i % 2 == 0 ? 12 : 129;
    const Hex target = AnyHex();
    HexValues plain = PlainSearch(200, target, mode, cost);
    const auto forerunner = [&](Hex hex) {
      Hex richest = hex;
      for (const Hexside& edge : Hexsides(hex)) {
        if (plain[edge.to] <= plain[richest]) continue;
        if (plain[edge.to] - plain[hex] >= UnitMoveCostInto(mover, edge.to, false, hex)) richest = edge.to;
      }
      return richest;
    };
    HexPath expected;
    for (Hex hex = target; hex != kStart && expected.size() < 99; hex = forerunner(hex)) expected.push_back(hex);
    HexPath path;
    FindMovePath(mover, 200, kStart, target, &path, mode);
    ASSERT_EQ(path, expected) << target.x << "," << target.y;
  }
}

// The searches of one unit to many targets, with each step priced once, against the same searches pricing each anew.
TEST_P(PlainSearchTest, RememberedStepPricesChangeNoPath) {
  std::vector<Hex> targets;
  for (int i = 0; i < 24; ++i) targets.push_back(AnyHex());
  const auto searchAll = [&] {
    std::vector<std::pair<int, HexPath>> found;
    for (int i = 0; i < std::ssize(targets); ++i) {
      ClearPathCaches();
      HexPath path;
      const int mode = i % 3 == 0 ? kMovePathOwnGround : i % 3 == 1 ? kMovePathCostOnly : 129;
      const int result = FindMovePath(mover, 200, kStart, targets[i], &path, mode);
      found.emplace_back(result, path);
    }
    return found;
  };
  const auto priced = searchAll();
  const RememberedStepPrices prices(mover);
  EXPECT_EQ(searchAll(), priced);
}

// The same for a scratch unit that sets out from another hex each time, often beside the enemy, whose units it may
// then step into; a unit that stays put prices its own steps in between.
TEST_P(PlainSearchTest, RememberedPricesOfAPlacedScratchUnitChangeNoPath) {
  // To the hex behind an enemy division, from beside it or from further off.
  std::vector<std::pair<Hex, Hex>> trips;
  for (int i = 0; i < 24; ++i) {
    const Hex enemy = gUnits[1 + i % 4].hex();
    trips.emplace_back(i % 2 == 0 ? Hex{enemy.x - 1, enemy.y} : AnyHex(), Hex{enemy.x + 1, enemy.y});
  }
  const auto searchAll = [&] {
    std::vector<std::pair<int, HexPath>> found;
    for (int i = 0; i < std::ssize(trips); ++i) {
      ClearPathCaches();
      HexPath path;
      const auto [from, to] = trips[i];
      const int result = FindMovePath(PrepareFreightTruckUnit(kSideAxis, from), 200, from, to, &path,
                                      i % 3 == 2 ? kMovePathOwnGround : 129);
      found.emplace_back(result, path);
      if (i % 4 != 0) continue;
      const RememberedStepPrices own(mover);
      found.emplace_back(FindMovePath(mover, 200, kStart, to, &path, 129), path);
    }
    return found;
  };
  const auto priced = searchAll();
  const RememberedStepPrices prices(kTruckPseudoUnit, kSideAxis);
  EXPECT_EQ(searchAll(), priced);
}

// Units of the side, each from its own hex and with prices of its own, now and then one of the enemy's in between,
// against the same searches with no zones shared.
TEST_P(PlainSearchTest, SharedEnemyZonesChangeNoPath) {
  std::vector<UnitId> askers;
  for (int i = 0; i < 6; ++i) {
    const UnitId unit = i % 3 == 2 ? static_cast<UnitId>(1 + Draw(4)) : AddDivision(kSideAxis, AnyHex());
    if (gUnits[unit].player == kSideAxis) gUnits[unit].move = gUnits[unit].cur = 30 + Draw(20);
    askers.push_back(unit);
  }
  askers.push_back(mover);
  RebuildHexStacks();
  const auto searchAll = [&] {
    std::vector<std::pair<int, HexPath>> found;
    for (UnitId unit : askers) {
      ClearPathCaches();
      const RememberedStepPrices prices(unit);
      for (int i = 0; i < 4; ++i) {
        HexPath path;
        const Hex target = {kNorthWest.x + 2 + 5 * i, kNorthWest.y + 3 + 4 * i};
        const int mode = i % 2 == 0 ? kMovePathOwnGround : 129;
        found.emplace_back(FindMovePath(unit, 200, gUnits[unit].hex(), target, &path, mode), path);
      }
    }
    return found;
  };
  const auto alone = searchAll();
  const SharedEnemyZones zones(kSideAxis);
  EXPECT_EQ(searchAll(), alone);
}

TEST_P(PlainSearchTest, RailPathIsTheSame) {
  for (int line = 0; line < 25; ++line) {
    const Hex from = line < 3 ? kStart : AnyHex();
    AddRail(from, AnyHex(), kSideAxis);
  }
  for (Hex hex : AllHexes()) {
    gRailUsage[hex] = static_cast<std::uint16_t>(Draw(3) == 0 ? Draw(65'000) : 0);
    if (Draw(10) == 0) gHexes[hex].railDamage = 1;
  }
  const auto joined = [](const Hexside& step) { return RailJoins(step, kSideAxis); };
  const auto cost = [&](const Hexside& step) {
    if (!joined(step) || gHexes[step.to].railDamage > 1) return kClosedStep;
    return gHexes[step.from].railDamage == 1 ? 15 : RailTrafficCost(step.to);
  };
  // The way back is read over working rail only, so none leads back to a start on cut rail.
  const auto joinedIntact = [&](const Hexside& step) { return joined(step) && gHexes[step.from].railDamage < 2; };
  constexpr int kLongerThanAnyWay = 1000;
  for (Hex target : AllHexes()) {
    for (int budget : {40, 900'000}) {
      BestFirstSearch search(kStart, target, budget, {});
      HexPath expected;
      if (search.Run(cost) == SearchEnd::Reached) {
        expected = search.TraceBack(std::min(budget, kLongerThanAnyWay),
                                    [&](Hex hex) { return RichestNeighbour(hex, joinedIntact); });
      }
      HexPath path;
      FindRailPath(kStart, target, &path, budget);
      ASSERT_EQ(path, expected) << target.x << "," << target.y;
    }
  }
}

TEST_P(PlainSearchTest, StackRangeIsTheSame) {
  ListSideUnitsInHex(kStart, kSideAxis, &gGame.selectedStack);
  HexValues plain = PlainSearch(41, kNoTarget, 1, [](const Hexside& step) {
    if (ListSideUnitsInHex(step.to, kSideSoviet) > 0) return kImpassableCost;
    return StackMoveCost(gGame.selectedStack, step.to, true, step.from);
  });
  PlanStackMovePath(kStart);
  for (Hex hex : AllHexes()) ASSERT_EQ(gSearchGrid.Budget(hex), plain[hex]) << hex.x << "," << hex.y;
}

TEST_P(PlainSearchTest, SupplyTraceIsTheSame) {
  ASSERT_TRUE(FloodSupplyTrace(kStart, kSideAxis, 1));
  HexValues plain = PlainFlood(
      true, [](const Hexside& step) { return UnitMoveCostFrom(kSupplyPseudoUnit, step.to, false, step.from); });
  for (Hex hex : AllHexes()) ASSERT_EQ(gSupplyTrace[hex], plain[hex]) << hex.x << "," << hex.y;
}

// Ferries, the enemy's among them; rivers of every kind on either bank, frozen or not; mud and snow whose cached
// condition is missing, unreadable or out of date; neutral ground; and hexes taken this turn, which the side holds
// but whose network is still another's.
TEST_P(PlainSearchTest, SupplyTraceIsTheSameOverFerriesRiversAndChangingGround) {
  constexpr int kCaches[] = {0, 1, 4, 7, 200};
  gGame.zoneWeather.fill(static_cast<std::uint8_t>(Draw(2) == 0 ? kGroundHeavySnow : kGroundClear));
  for (Hex hex : AllHexes()) {
    hexData_s& data = gHexes[hex];
    hexControl_s& control = gHexControl[hex];
    data.mud = static_cast<std::int8_t>(Draw(10));
    data.snow = static_cast<std::int8_t>(Draw(3) == 0 ? Draw(10) : 0);
    data.groundConditionCache = static_cast<std::uint8_t>(kCaches[Draw(5)]);
    if (Draw(6) == 0) data.impassableRiver |= static_cast<std::uint8_t>(1 << Draw(6));
    if (hex != kStart && Draw(20) == 0) data.terrain = kTerrainFerry;
    if (hex == kStart || hex.x >= kFrontColumn) continue;
    if (Draw(8) == 0) control.owner = static_cast<std::uint8_t>(Draw(2) == 0 ? kSideSoviet : kSideNeutral);
    if (Draw(16) == 0) control.owner = control.controller = kSideNeutral;
  }
  ASSERT_TRUE(FloodSupplyTrace(kStart, kSideAxis, 1));
  HexValues plain = PlainFlood(
      true, [](const Hexside& step) { return UnitMoveCostFrom(kSupplyPseudoUnit, step.to, false, step.from); });
  for (Hex hex : AllHexes()) ASSERT_EQ(gSupplyTrace[hex], plain[hex]) << hex.x << "," << hex.y;
}

// Where the ground is dear, the flood leaves out most steps into a hex it has reached; the plain flood prices them all.
TEST_P(PlainSearchTest, SupplyTraceIsTheSameOverMountainsSnowBattlesAndInterdiction) {
  AddMountainsSnowBattlesAndInterdiction();
  ASSERT_TRUE(FloodSupplyTrace(kStart, kSideAxis, 1));
  HexValues plain = PlainFlood(
      true, [](const Hexside& step) { return UnitMoveCostFrom(kSupplyPseudoUnit, step.to, false, step.from); });
  for (Hex hex : AllHexes()) ASSERT_EQ(gSupplyTrace[hex], plain[hex]) << hex.x << "," << hex.y;
}

// The flood leaves out the steps overland that could not lower a trace even at the floor's price, so no step may cost
// less: checked from every side of every hex, with mountains beside the side's own rail, frozen swamps, snow, air
// interdiction, battles, rivers and the enemy's zones, for a pseudo-unit that is motorized, static or on skis.
TEST_P(PlainSearchTest, SupplyMoveCostFloorIsNeverAboveAPrice) {
  AddMountainsSnowBattlesAndInterdiction();
  // Rough ground cheaper than mountains, so that a mountain along the side's own rail costs less than elsewhere.
  for (int road = kRoadPoor; road <= kRoadGood; ++road)
    gWeather.terrainCost[kTerrainRough][road][kMoveClassMotorized] = 1;
  const ToeId mountainToe = AddToe("Gebirgs", kNationGermany);
  gObList[mountainToe].type = kToeTypeMountainInfantry;
  const std::function<void()> setUps[] = {
      [] {},
      [] { gGame.unitStatus[kSupplyPseudoUnit] = UnitStatus::Static; },
      [&] { gUnits[kSupplyPseudoUnit].type = mountainToe; },
  };
  for (const auto& setUp : setUps) {
    gUnits[kSupplyPseudoUnit].motorized = kMotorizedPermanent;
    gUnits[kSupplyPseudoUnit].player = kSideAxis;
    setUp();
    EnemyZones zones(kSideAxis);
    const SupplyFloodSides sides{kSideAxis, gGame.side};
    const SupplyMoveCostFloor floor(kSideAxis);
    int priced = 0;
    for (Hex hex : AllHexes()) {
      for (const Hexside& step : Hexsides(hex)) {
        if (!IsInside(step.to)) continue;
        // The price works out the ground condition of the hex entered, which the floor then knows.
        const int price = SupplyMoveCost(step.from, step.to, sides, zones);
        if (price >= kImpassableCost) continue;
        ++priced;
        ASSERT_LE(floor.Into(step.to, HexRecords::At(step.to)), price)
            << step.from.x << "," << step.from.y << " to " << step.to.x << "," << step.to.y;
      }
    }
    EXPECT_GT(priced, 2000);
  }
}

// The flood prices the common step by its own way: it must give the whole price, and the floor it brings along must be
// the floor, for a pseudo-unit that is motorized, an HQ among units of both sides, static or on skis.
TEST_P(PlainSearchTest, SupplyPricingIsTheWholePriceOfTheStep) {
  AddMountainsSnowBattlesAndInterdiction();
  for (int i = 0; i < 60; ++i) {
    const UnitId id =
        AddDivision(Draw(2) == 0 ? kSideAxis : kSideSoviet, {kNorthWest.x + Draw(18), kNorthWest.y + Draw(20)});
    gUnits[id].hidden = 0;
    gUnits[id].detect = 1;
  }
  const ToeId mountainToe = AddToe("Gebirgs", kNationGermany);
  gObList[mountainToe].type = kToeTypeMountainInfantry;
  const std::function<void()> setUps[] = {
      [] {},
      [] { gUnits[kSupplyPseudoUnit].hq = kHqCorps; },
      [] { gGame.unitStatus[kSupplyPseudoUnit] = UnitStatus::Static; },
      [&] { gUnits[kSupplyPseudoUnit].type = mountainToe; },
  };
  const auto hq = gUnits[kSupplyPseudoUnit].hq;
  const auto toe = gUnits[kSupplyPseudoUnit].type;
  const UnitStatus status = gGame.unitStatus[kSupplyPseudoUnit];
  for (const auto& setUp : setUps) {
    gUnits[kSupplyPseudoUnit].hq = hq;
    gUnits[kSupplyPseudoUnit].type = toe;
    gGame.unitStatus[kSupplyPseudoUnit] = status;
    gUnits[kSupplyPseudoUnit].motorized = kMotorizedPermanent;
    gUnits[kSupplyPseudoUnit].player = kSideAxis;
    setUp();
    EnemyZones zones(kSideAxis);
    const SupplyFloodSides sides{kSideAxis, gGame.side};
    const SupplyMovePricing pricing(zones, sides);
    const SupplyMoveCostFloor floor(kSideAxis);
    int withFloor = 0;
    for (Hex hex : AllHexes()) {
      for (const Hexside& step : Hexsides(hex)) {
        if (!IsInside(step.to)) continue;
        const auto [movePoints, floorInto] =
            pricing.Price(step.from, step.to, HexRecords::At(step.from), HexRecords::At(step.to));
        ASSERT_EQ(movePoints, SupplyMoveCost(step.from, step.to, sides, zones))
            << step.from.x << "," << step.from.y << " to " << step.to.x << "," << step.to.y;
        if (floorInto == 0) continue;
        ++withFloor;
        ASSERT_EQ(floorInto, floor.Into(step.to, HexRecords::At(step.to))) << step.to.x << "," << step.to.y;
      }
    }
    EXPECT_GT(withFloor, 1000);
  }
}

TEST_P(PlainSearchTest, SourceFloodIsTheSame) {
  FloodSupplySource(kStart, kSideAxis, 1, AddDepot("Source", kStart, kSideAxis, kDepotNationalSource));
  HexValues plain = PlainFlood(false, [](const Hexside& step) {
    return TerrainMoveCostForUnit(HexTerrain(step.to), kMoveClassMotorized, kSupplyPseudoUnit, step.to);
  });
  for (Hex hex : AllHexes()) ASSERT_EQ(gSupplyTrace[hex], plain[hex]) << hex.x << "," << hex.y;
}

// Refreshes every stale hex of random zones, then updates them once more hex by hex, as the whole-map pass would
// without what it knows of the stacks, and expects the same bits.
void ExpectRefreshAsAFullScanGives(const std::function<int(Hex)>& storedBits) {
  HexValues before;
  for (Hex hex : AllHexes()) before[hex] = gHexControl[hex].zocBits = static_cast<std::uint8_t>(storedBits(hex));
  RefreshStaleZoc(kSideAxis);

  for (Hex hex : AllHexes()) {
    const int fast = std::exchange(gHexControl[hex].zocBits, before[hex]);
    const int exerted = (HexInEnemyZoc(hex, kSideSoviet) ? 2 : 0) | (HexInEnemyZoc(hex, kSideAxis) ? 4 : 0);
    if (exerted != before[hex]) UpdateHexZoc(hex);
    ASSERT_EQ(fast, gHexControl[hex].zocBits) << hex.x << "," << hex.y;
  }
}

TEST_P(PlainSearchTest, StaleZonesAreThoseOfAFullScan) {
  ExpectRefreshAsAFullScanGives([&](Hex) { return 2 * Draw(4); });
}

// A Soviet HQ alone in Axis land between an Axis and a Soviet division is sent away early in the pass, which from
// then on looks into each hex as it comes to it.
TEST_P(PlainSearchTest, StaleZonesAfterAnEvictionAreThoseOfAFullScan) {
  const Hex between{kNorthWest.x + 2, kNorthWest.y + 2 + Draw(16)};
  const Hex west = HexNeighbor(between, kWest);
  const Hex east = HexNeighbor(between, kEast);
  for (Hex hex : {between, west, east}) gHexes[hex].impassableRiver = 0;
  const UnitId hq = AddHq("Corps", kSideSoviet, between);
  AddDivision(kSideAxis, west);
  AddDivision(kSideSoviet, east);
  RebuildHexStacks();

  ExpectRefreshAsAFullScanGives([&](Hex hex) { return hex == between ? 0 : 2 * Draw(4); });
  EXPECT_NE(gUnits[hq].hex(), between);
}

INSTANTIATE_TEST_SUITE_P(RandomMaps, PlainSearchTest, testing::Range(1U, 5U));

}  // namespace
}  // namespace qv
