/*
 * Times the weekly production, the aviation support and the daily air base repairs of one side.
 * HomeFront builds the towns once for each run, and the rounds then work on the same global state,
 * each starting from what the last one left. That is why the numbers of iterations are fixed.
 */
#include <benchmark/benchmark.h>

#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/factory/factory.h"
#include "game/rules/supply/supply_trace.h"
#include "game/turn/economy/air_base_support.h"
#include "game/turn/economy/aircraft_replacements.h"
#include "game/turn/economy/factory_growth.h"
#include "game/turn/economy/pool_builds.h"
#include "game/turn/economy/production.h"
#include "game/turn/supply/element_stocks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// One side's home front: each town has four factories and an airfield with two groups that lack a tenth of their
// planes.
struct HomeFront : GameTest {
  explicit HomeFront(int towns) {
    gGame.mapMode = MapMode::Logistics;
    AddCostTables();
    AddNations();
    AddResourceElements();
    AddLand({1, 0}, {200, 200}, kSideAxis);
    gSupplyTrace.fill(1);
    const AircraftId model = AddAircraft("Fighter");
    // Towns stand four hexes apart in rows of 40, so number 41 lies at {9, 9}. The last of 800
    // lies at {161, 81}, still on the land added above.
    for (int i = 0; i < towns; ++i) AddTown({5 + i % 40 * 4, 5 + i / 40 * 4}, model, 1 + 2 * i);
    InitializeAllAirGroups();
    // At four missing planes a group, the 1,600 groups of 800 towns lack 6,400, well within this
    // pool.
    gAircraftPools[kNationGermany][model] = 50'000;
    ManpowerOf(kNationGermany) = 2'000'000;
  }

  // The group ids are worked out by the caller, not taken from AddAirGroup. They fit as long as
  // groups are numbered from 1 and towns are added in order: town 3 gets groups 7 and 8.
  static void AddTown(Hex hex, AircraftId model, AirGroupId firstGroup) {
    const CityId town = AddDepot("Town", hex, kSideAxis);
    for (int typeCode : {kClassManpower, kClassResources, kClassHeavyIndustry}) {
      AddFactorySlot(town, ResourceElement(typeCode), 5);
    }
    // A factory slot takes an aircraft as the negative of its id, where the slots above take an
    // element.
    AddFactorySlot(town, -model, 2);
    RebuildCityFactories(town);

    const UnitId base = AddAirBase(town);
    gUnits[base].autoAvSupport = 1;
    gUnits[base].sqd[0].num = 60;
    for (AirGroupId id : {firstGroup, firstGroup + 1}) {
      AddAirGroup("Group", model, base, 0);
      // Ready and damaged planes make 36, a tenth short of 40.
      gAirGroups[id].ready = 30;
      gAirGroups[id].damaged = 6;
    }
  }

  void TestBody() override {}
};

void WeekOfIndustry(benchmark::State& state) {
  const HomeFront front(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    UpgradeProduction(kSideAxis);
    ExpandProduction(kSideAxis);
    BuildGenericGroundElements(kSideAxis);
    RunProduction(kSideAxis);
    RunElementPoolImports(kSideAxis);
    RunAircraftPoolImports(kSideAxis);
  }
}
BENCHMARK(WeekOfIndustry)->Arg(400)->Arg(800)->Iterations(4)->Unit(benchmark::kMillisecond);

void WeekOfAviationSupport(benchmark::State& state) {
  const HomeFront front(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Both passes belong to one round, and the second works on what the first has left.
    for (int pass : {1, 2}) RunAviationSupplySupport(kSideAxis, pass);
  }
}
BENCHMARK(WeekOfAviationSupport)->Arg(400)->Arg(800)->Iterations(1)->Unit(benchmark::kMillisecond);

void DayOfAirBaseRepairs(benchmark::State& state) {
  const HomeFront front(static_cast<int>(state.range(0)));
  for (auto _ : state) RepairAirBases();
}
BENCHMARK(DayOfAirBaseRepairs)->Arg(400)->Arg(800)->Iterations(7)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
