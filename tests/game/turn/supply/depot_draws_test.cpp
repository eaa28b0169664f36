/*
 * Checks how units draw ammunition, fuel, supply, trucks and replacements from a depot, both in
 * the side-wide distribution and in single draws. Each test empties or sets a unit's stocks, runs
 * the draw, and then compares the unit with the pool that paid for it. Amounts on units are in
 * pounds and the fuel pool counts loads, so the checks convert with kPoundsPerLoad.
 */
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/supply_distribution.h"
#include "game/turn/supply/supply_draws.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

// Beside a depot nothing is lost on the way.
class DepotDrawsTest : public SupplyTest {
 protected:
  // An HQ makes no admin rolls, so what it gets is certain.
  static UnitId AddDrainedHq(int priority) {
    const UnitId id = AddHq("Corps", kSideAxis, kBesideDepot);
    gUnits[id].priority = priority;
    gUnits[id].ammo = gUnits[id].fuel = gUnits[id].sup = 0;
    return id;
  }
};

// The lowest priority receives two ammunition deliveries and the highest six. What the two gained
// must also match what the fuel pool lost and what the depot's ledger shows as sent to units.
TEST_F(DepotDrawsTest, PriorityDecidesHowFarAUnitIsFilled) {
  const UnitId lowest = AddDrainedHq(0);
  const UnitId highest = AddDrainedHq(4);

  DistributeUnitSupply(kSideAxis);

  // Each delivery is 41 loads, and the last passes for the two are at 30 and 110 percent.
  EXPECT_EQ(gUnits[lowest].ammo, 2 * 41 * kPoundsPerLoad);
  EXPECT_EQ(gUnits[highest].ammo, 6 * 41 * kPoundsPerLoad);
  const int fuelLoads = (gUnits[lowest].fuel + gUnits[highest].fuel) / kPoundsPerLoad;
  // An adjustment of 0 leaves the pool as it is and returns its stock.
  EXPECT_EQ(AdjustFuelPool(kSideAxis, 0), kPooledLoads - fuelLoads);
  EXPECT_EQ(gUnitSupply[highest].fuelReceived, gUnits[highest].fuel);
  EXPECT_EQ(gCitySupply[depot].ledger[kLedgerToUnits],
            gUnitSupply[lowest].depotFreightReceived[0] + gUnitSupply[highest].depotFreightReceived[0]);
}

TEST_F(DepotDrawsTest, ShortagesAreMarkedWithThePassThatMetThem) {
  const UnitId id = AddDrainedHq(2);
  gUnits[id].fuel = 40'000;
  // Taking out the whole opening stock leaves no fuel to hand out, so the unit keeps its 40,000
  // and the pass is noted.
  AdjustFuelPool(kSideAxis, -kPooledLoads);
  DistributeUnitSupply(kSideAxis);
  EXPECT_EQ(gUnitSupply[id].noFuelAt, 50);
  EXPECT_EQ(gUnits[id].fuel, 40'000);
}

// Refilling from 20 to 100 squads takes 80 from the pool, so 500 becomes 420, and costs 800
// freight, 10 for each squad. Trucks gained by the unit must be missing from the truck pool.
TEST_F(DepotDrawsTest, ARefittingDivisionRegainsStocksVehiclesAndElements) {
  const ElementId rifles = AddElement("Rifle Squad");
  const UnitId id = AddUnitOf({{rifles, 100}}, kDepotHex);
  unit_s& unit = gUnits[id];
  gCities[depot].depot = kDepotNationalSource;
  gGame.unitStatus[id] = UnitStatus::Refit;
  unit.ammo = unit.fuel = unit.sup = unit.truck = 0;
  unit.sqd[0].num = 20;
  PoolOf(rifles) = 500;

  DistributeUnitSupply(kSideAxis);

  EXPECT_EQ(unit.sqd[0].num, 100);
  EXPECT_EQ(PoolOf(rifles), 420);
  EXPECT_EQ(gUnitSupply[id].replacementFreight, 800);
  for (int stock : {unit.ammo, unit.fuel, unit.sup}) EXPECT_GE(stock, 70'000);
  EXPECT_GT(unit.truck, 0);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), kPooledTrucks - unit.truck);
}

// The Axis unit gets nothing while its own side moves, even with no ammunition. When the Soviets
// move it draws one delivery at 50,000 but none at 50,500.
TEST_F(DepotDrawsTest, InABattleOnlyTheDefenderDrawsAndOnlyWhenLow) {
  const UnitId id = AddDivision(kSideAxis, kBesideDepot);
  gUnits[id].supplyDumpCity = depot;
  gGame.mapMode = MapMode::Move;
  const struct {
    Side toMove;
    int ammo, gain;
  } cases[] = {{kSideAxis, 0, 0}, {kSideSoviet, 50'500, 0}, {kSideSoviet, 50'000, 41 * kPoundsPerLoad}};
  for (const auto& each : cases) {
    gGame.side = each.toMove;
    gUnits[id].ammo = each.ammo;
    DrawSupplyForUnit(id);
    EXPECT_EQ(gUnits[id].ammo, each.ammo + each.gain);
  }
}

// All 21 loads of the Soviet pool reach the Axis unit, and the Axis pool is not charged.
TEST_F(DepotDrawsTest, CapturedFuelComesOutOfTheLosersPool) {
  const UnitId id = AddDivision(kSideAxis, kBesideDepot);
  gUnits[id].fuel = 50'000;
  AdjustFuelPool(kSideSoviet, 21);
  DrawFuelForUnit(id, true, 20);
  EXPECT_EQ(gUnits[id].fuel, 50'000 + 21 * kPoundsPerLoad);
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, 0), 0);
  EXPECT_EQ(AdjustFuelPool(kSideAxis, 0), kPooledLoads);
}

}  // namespace
}  // namespace qv
