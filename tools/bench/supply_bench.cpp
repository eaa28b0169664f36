/*
 * Builds a large worn army on made-up land and times one side's supply work on it. The fixture
 * lays corps out in rows, links each row to the capital by rail, wears the units down and fills
 * the pools that are to replace the losses. The benchmark then runs the upgrade steps and the
 * supply phase once, and reports what was drawn from the pools. Everything lives in the game's
 * global tables, so the fixture object must outlive the loop.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/turn/pool_upkeep.h"
#include "game/turn/supply/element_stocks.h"
#include "game/turn/supply/element_upgrades.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/supply_phase.h"
#include "game/turn/supply/toe_upgrades.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

constexpr int kColumns = 200;
constexpr int kUnitsPerCorps = 10;
constexpr int kCorpsPerRow = 20;
constexpr int kRelativesPerElement = 20;

// One side after a hard week: every unit has lost a tenth of its elements and half of its stocks. A corps has an HQ,
// three divisions and six support units, and shares a depot with its neighbour.
struct WornArmies : ForcesTest {
  // Makes one corps for every ten units asked for. High command and army HQs come on top of that
  // number.
  explicit WornArmies(int units) {
    gGame.mapMode = MapMode::Logistics;
    AddCostTables();
    AddNations();
    AddLand({1, 0}, {kColumns + 10, 200}, kSideAxis);
    const Hex capital = {2, 2};
    // A source counts only while it is linked to another.
    for (Hex hex : {capital, Hex{2, 4}}) AddDepot("Source", hex, kSideAxis, kDepotNationalSource);
    const UnitId top = AddHq("OKH", kSideAxis, capital, kHqHighCommand);
    UnitId army = 0;
    for (int corps = 0; corps < units / kUnitsPerCorps; ++corps) {
      // Corps stand ten columns apart in rows four hexes apart. Corps 45 is sixth in the third
      // row: x = 5 + 5 * 10 = 55 and y = 4 + 2 * 4 = 12.
      const Hex hex = {5 + corps % kCorpsPerRow * (kColumns / kCorpsPerRow), 4 + corps / kCorpsPerRow * 4};
      // The first corps of a row lays its railway: down the capital's column to the row, then east
      // along it.
      if (corps % kCorpsPerRow == 0) {
        AddRail(capital, {capital.x, hex.y}, kSideAxis);
        AddRail({capital.x, hex.y}, {kColumns, hex.y}, kSideAxis);
      }
      if (corps % 5 == 0) army = AddHq("Army", kSideAxis, hex, kHqArmy, top);
      if (corps % 2 == 0) gCities[AddDepot("Depot", {hex.x + 3, hex.y}, kSideAxis)].freight = 50'000;
      AddCorps(hex, army);
    }
    FillPools();
    // Comes after the last unit is placed, so that the stacks include them all.
    RebuildHexStacks();
    OpenFreightLedger(kSideAxis);
  }

  static void AddCorps(Hex hex, UnitId army) {
    const UnitId corps = AddHq("Corps", kSideAxis, hex, kHqCorps, army);
    AddLeader("General", kNationGermany, corps, 7);
    Wear(AddTankDivision(kSideAxis, {hex.x, hex.y + 1}, corps));
    for (int i = 1; i <= 2; ++i) Wear(AddInfantryDivision(kSideAxis, {hex.x + i, hex.y + 1}, corps));
    for (int i = 0; i < 3; ++i) {
      Wear(AddArtilleryRegiment(kSideAxis, corps));
      Wear(AddEngineerBattalion(kSideAxis, corps));
    }
  }

  static void Wear(UnitId id) {
    unit_s& unit = gUnits[id];
    // Whole-number division: a slot of 25 falls to 23, and one below 10 loses nothing.
    for (elementSlot_s& slot : unit.sqd) slot.num -= slot.num / 10;
    for (std::int32_t* stock : {&unit.ammo, &unit.fuel, &unit.sup}) *stock /= 2;
    if (id % 7 == 0) gGame.unitStatus[id] = UnitStatus::Refit;
  }

  // Each element has relatives for the search of substitutes to go through.
  static void FillPools() {
    for (int arm = 0; arm <= static_cast<int>(Arm::SupportSquad); ++arm) {
      const ElementId element = ElementOf(kSideAxis, static_cast<Arm>(arm));
      PoolOf(element) = 20'000;
      // The relatives hold only 0 to 19 each, so the first has an empty pool and none can replace
      // many losses.
      for (int i = 0; i < kRelativesPerElement; ++i) PoolOf(AddElement("Relative", ElementClass(element))) = i;
    }
    ManpowerOf(kNationGermany) = 2'000'000;
    AdjustSupplyPool(kSideAxis, 50'000'000);
    AdjustFuelPool(kSideAxis, 50'000'000);
    AdjustType108Pool(kSideAxis, 500'000);
  }

  // The fixture's base leaves this test function abstract; the empty body lets the benchmark
  // create the object directly.
  void TestBody() override {}
};

void SupplyOfWornArmies(benchmark::State& state) {
  const WornArmies armies(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    UpgradeUnitsToe(kSideAxis);
    AddMissingToeSlots(kSideAxis);
    UpgradeGroundElements(kSideAxis);
    SwapGroundElements(kSideAxis);
    RunSupplyAndProductionPhase(kSideAxis);
  }
  // An adjustment of 0 reads the pool. The counter is the net fall from what FillPools put in.
  state.counters["loads"] = 50'000'000 - AdjustSupplyPool(kSideAxis, 0);
  state.counters["men"] = 2'000'000 - ManpowerOf(kNationGermany);
}
// A single iteration, because a second would find units already supplied. The two sizes, 400 and
// 800 corps, show how the time grows.
BENCHMARK(SupplyOfWornArmies)->Arg(4000)->Arg(8000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qv
