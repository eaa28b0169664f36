// The logistics phase with a whole theatre's rail net, towns, depots and industry.

#include <benchmark/benchmark.h>

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/factory/factory.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/turn_machine.h"
#include "support/built_scenarios.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

// The Soviet side starts in this column and the Axis side ends in the one before it.
constexpr int kFrontColumn = 190;
constexpr int kNorth = 60;
constexpr int kRows = 240;
constexpr int kDepth = 150;
constexpr int kLineSpacing = 8;
constexpr int kRailheadDepth = 8;

class RailTheatre : public ForcesTest {
 public:
  // Land, units and places must all exist before the closing steps. The stacks are built from the
  // final positions, then the supply trace runs, and the ports and rail yards come last, so the
  // first timed phase starts from a network already worked out.
  explicit RailTheatre(int units) {
    gGame.lastTurn = 250;
    gGame.expansion = Expansion::ThisGame;
    gGame.productionUsage.fill(100);
    AddCostTables();
    AddNations();
    for (Side side : kPlayingSides) {
      AddCountry(side);
      AddArmies(side, units / 2);
      AddLocations(side, units / 4);
    }
    for (unit_s& unit : gUnits) unit.priority = 3;
    RebuildHexStacks();
    TraceSupplyNetwork();
    for (Side side : kPlayingSides) RunCityPortsAndRailYards(side);
  }

  // A week's fighting has halved every stock.
  static void DrainUnits() {
    // Both sides are drained, whoever is to move, which is why the benchmarks call this just once
    // in a pair of phases.
    for (UnitId id : CountedUnitIds()) {
      for (auto stock : {&unit_s::sup, &unit_s::fuel, &unit_s::ammo}) gUnits[id].*stock /= 2;
    }
  }

  // Counts for the side that is to move at the time of the call. A benchmark reports it after its
  // last phase as a check that freight really reached the units.
  static int UnitsServed() {
    int served = 0;
    for (UnitId id : CountedUnitIds())
      served += gUnits[id].player == gGame.side && gUnitSupply[id].suppliesReceived > 0;
    return served;
  }

 private:
  void TestBody() override {}

  // Mirrors the two sides about the front, so one layout serves both: depth 0 is column 189 or
  // 190, depth 10 is column 179 or 200.
  static Hex Behind(Side side, int depth, int row) {
    return {side == kSideAxis ? kFrontColumn - 1 - depth : kFrontColumn + depth, kNorth + row};
  }

  static void AddCountry(Side side) {
    // Repeated entries weight the draw: four hexes in six are clear, one is woods and one is
    // rough.
    constexpr int kTerrains[] = {kTerrainClear, kTerrainClear, kTerrainClear,
                                 kTerrainClear, kTerrainWoods, kTerrainRough};
    for (int depth : IdRange(0, kDepth)) {
      for (int row : IdRange(0, kRows)) {
        const Hex hex = Behind(side, depth, row);
        AddLand(hex, hex, side, kTerrains[RandomBelow(6)]);
        if (depth < kRailheadDepth) gHexes[hex].railDamage = 100;
      }
    }
    // Thirty lines run back from the front. The cross lines below join them at depths 8, 24 and so
    // on to 136, the first of them just behind the damaged belt.
    for (int row = 0; row < kRows; row += kLineSpacing)
      AddRail(Behind(side, 0, row), Behind(side, kDepth - 1, row), side);
    for (int depth = kLineSpacing; depth < kDepth; depth += 2 * kLineSpacing) {
      AddRail(Behind(side, depth, 0), Behind(side, depth, kRows - 1), side);
    }
  }

  static void AddArmies(Side side, int units) {
    const UnitId top = AddHq(side == kSideAxis ? "OKH" : "STAVKA", side, Behind(side, 60, kRows / 2), kHqHighCommand);
    // A corps with its headquarters, four divisions, two artillery regiments and an engineer
    // battalion makes eight units. Armies and the high command come on top: 2,000 units a side
    // give 250 corps and 33 further headquarters.
    const int corpsCount = units / 8;
    UnitId army = 0;
    for (int i : IdRange(0, corpsCount)) {
      // Spreads the corps evenly over the rows. With 250 of them the first two share row 0 and the
      // last stands in row 239.
      const int row = i * kRows / corpsCount;
      // The first corps always opens an army, so no corps is attached to the initial 0.
      if (i % 8 == 0) army = AddHq("Army", side, Behind(side, 14, row), kHqArmy, top);
      const UnitId corps = AddHq("Corps", side, Behind(side, 5 + i % 4, row), kHqCorps, army);
      for (int depth : IdRange(0, 3)) AddInfantryDivision(side, Behind(side, depth, row), corps);
      AddTankDivision(side, Behind(side, 3, row), corps);
      for (int j = 0; j < 2; ++j) AddArtilleryRegiment(side, corps);
      AddEngineerBattalion(side, corps);
    }
  }

  static void AddLocations(Side side, int count) {
    for (int elementClass : {kClassSupply, kClassFuel, kClassTruck}) {
      gGroundPools[MainNationOf(side)][ResourceElement(elementClass)] =
          elementClass == kClassTruck ? 200'000 : 9'000'000;
    }
    // The count goes up only when a place has been founded. A hex that is already taken leads to a
    // new draw for the same number, so the side ends up with exactly the count asked for.
    for (int i = 0; i < count;) {
      // The first three are the sources. One in six is a depot, mostly near the front; two in three lie on a line.
      const bool depot = i < 3 || i % 6 == 0;
      // The sources lie at depths 100 to 102. Number 12 falls between 8 and 27, number 18 anywhere
      // from 8 to 149; none lands in the damaged belt.
      const int depth = i < 3 ? 100 + i : kRailheadDepth + RandomBelow(i % 12 == 0 ? 20 : kDepth - kRailheadDepth);
      const int row = RandomBelow(kRows);
      // Rounding down puts a place on a line: row 77 becomes 72. Towns such as number 4 keep the
      // row they drew.
      const Hex hex = Behind(side, depth, depot || i % 3 != 1 ? row - row % kLineSpacing : row);
      if (HexCityId(hex) > 0) continue;
      const CityId id = depot ? AddDepot("Depot", hex, side, i < 3 ? kDepotNationalSource : kDepotRailyard)
                              : AddCity("Town", hex, side);
      // Depots near the front get 3 or 4 and those farther back 1 or 2, changing with each dozen:
      // number 12 gets 4 and number 24 gets 3.
      if (depot) gCities[id].priority = static_cast<std::int8_t>(depth < 30 ? 3 + i / 12 % 2 : 1 + i / 12 % 2);
      if (depot || i % 5 == 0) AddFactorySlot(id, ResourceElement(kClassRailyard), 2 + RandomBelow(3));
      constexpr int kIndustries[] = {kClassHeavyIndustry, kClassResources, kClassArmaments, kClassOil, kClassFuelPlant};
      if (i % 4 == 1) AddFactorySlot(id, ResourceElement(kIndustries[RandomBelow(5)]), 10);
      if (i % 8 == 3) gCities[id].resourceStore = gCities[id].supplyStore = 20'000;
      // Comes after the slots have been added, as the town's factories are rebuilt from them.
      RebuildCityFactories(id);
      ++i;
    }
  }
};

// The argument is the number of units; there are half as many locations. One iteration is one side's phase.
void LogisticsPhaseWithFreight(benchmark::State& state) {
  const RailTheatre theatre(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Stocks are halved once a turn, before the Axis phase, and the halving counts towards the
    // measured time.
    if (gGame.side == kSideAxis) RailTheatre::DrainUnits();
    EndTurnAtOnce();
  }
  state.counters["served"] = RailTheatre::UnitsServed();
}
BENCHMARK(LogisticsPhaseWithFreight)->Arg(4000)->Arg(8000)->Iterations(6)->Unit(benchmark::kMillisecond);

// Runs the same loop on the real campaign. It borrows the static helpers of RailTheatre without
// building one, so the scenario's own map and units stay in place.
void LogisticsPhaseOfTheCampaign(benchmark::State& state) {
  const StartedScenario game(kCampaignScenario);
  for (auto _ : state) {
    if (gGame.side == kSideAxis) RailTheatre::DrainUnits();
    EndTurnAtOnce();
  }
  state.counters["served"] = RailTheatre::UnitsServed();
}
BENCHMARK(LogisticsPhaseOfTheCampaign)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
