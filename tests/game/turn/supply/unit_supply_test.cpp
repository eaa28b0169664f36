/*
 * Follows supply from depots, theater boxes and pools into units, and back out through movement,
 * motorization and interdiction. The tests share a fixture with a stocked depot and filled pools,
 * so an expected value is often a starting stock less what was drawn. Most call a single step
 * directly; the last one runs the phase for a side and checks the traces that several steps leave.
 * The pool functions return the balance, so a change of zero serves to read it.
 */
#include "game/data/hex_map.h"
#include "game/turn/supply/cargo_ships.h"
#include "game/turn/supply/motorization.h"
#include "game/turn/supply/supply_distribution.h"
#include "game/turn/supply/supply_draws.h"
#include "game/turn/supply/supply_phase.h"
#include "game/turn/supply/unit_vehicles.h"
#include "support/supply_fixture.h"

namespace qv {
namespace {

using UnitSupplyTest = SupplyTest;

TEST_F(UnitSupplyTest, MissingVehiclesWeakenAUnitUnlessItHoldsItsGround) {
  const UnitId id = AddDivision(kSideAxis, kBesideDepot);
  gUnits[id].truck = 50;
  // With half its vehicles missing, a unit on foot keeps 900 of 1,000, while a motorized one falls
  // to 750.
  EXPECT_EQ(ScaleByUnitSupply(id, 1000, true), 900);
  gUnits[id].motorized = kMotorizedPermanent;
  EXPECT_EQ(ScaleByUnitSupply(id, 1000, true), 750);
  // Standing in the defended hex lifts the penalty, but only when the last argument is true.
  // Static status lifts it for false as well.
  gGame.battleDefenders.x = kBesideDepot.x;
  gGame.battleDefenders.y = kBesideDepot.y;
  EXPECT_EQ(ScaleByUnitSupply(id, 1000, true), 1000);
  EXPECT_EQ(ScaleByUnitSupply(id, 1000, false), 750);
  gGame.unitStatus[id] = UnitStatus::Static;
  EXPECT_EQ(ScaleByUnitSupply(id, 1000, false), 1000);
}

TEST_F(UnitSupplyTest, TheScarcerOfVehiclesAndStocksLimitsMovement) {
  const struct {
    const char* name;
    int motorized, trucks, trucksUsed, stockPercent, expected;
  } cases[] = {
      {"1st", 1, 100, 0, 100, 50}, {"1st", 1, 40, 30, 100, 28},         {"1st", 1, 100, 0, 50, 25},
      {"1st", 0, 100, 0, 100, 16}, {"1st", 0, 50, 0, 100, 11},          {"1st", 0, 100, 0, 50, 12},
      {"1st", 0, -5, 0, 100, 6},   {"1st Cavalry", 0, 100, 0, 100, 22}, {"1st Cavalry", 0, 100, 0, 50, 16},
  };
  const UnitId id = AddDivision(kSideAxis, kBesideDepot);
  unit_s& unit = gUnits[id];
  for (const auto& each : cases) {
    // Cavalry is recognised by the name: the fourth and eighth rows differ in nothing else, yet
    // give 16 and 22.
    unit.name = each.name;
    unit.motorized = each.motorized;
    unit.truck = each.trucks;
    unit.trucksUsed = each.trucksUsed;
    // Supplies and fuel are set together, so the rows do not show which of the two is the limit. A
    // negative truck count, as in the seventh row, still leaves 6 points.
    unit.sup = unit.fuel = 1000 * each.stockPercent;
    // The message gives the index of the failing row.
    EXPECT_EQ(ComputeSupplyMovePoints(id), each.expected) << &each - cases;
  }
}

TEST_F(UnitSupplyTest, ABoxDeliversATenthOfTheNeedAndLosesATenthOfThat) {
  const UnitId id = AddDivisionToBox(kBoxNorway);
  unit_s& unit = gUnits[id];
  // The shortfall is dropped instead of being made up first: the unit ends with exactly 19 loads,
  // not 7 pounds less.
  unit.ammo = -7;
  unit.truck = 0;
  SupplyUnitInTheaterBox(id, 50);
  EXPECT_EQ(unit.ammo, 19 * kPoundsPerLoad);
  EXPECT_EQ(unit.sup, 100'000);
  EXPECT_EQ(unit.truck, 10);
  // The 19 loads are taken off both the freight of the box and the supply pool of the side, in
  // line with the ammunition that arrived.
  EXPECT_EQ(gTheaterBoxes[kBoxNorway].freight, 100'000 - 19);
  EXPECT_EQ(AdjustSupplyPool(kSideAxis, 0), kPooledLoads - 19);
  EXPECT_EQ(AdjustFuelPool(kSideAxis, 0), kPooledLoads - 2);
  EXPECT_EQ(gUnitSupply[id].depotCity[0], 1'300'004);
}

TEST_F(UnitSupplyTest, DistributionBandsUnitsByTheirPathAndHandsDownPriority) {
  const UnitId hq = AddHq("Corps", kSideAxis, {20, 10});
  const UnitId far = AddDivision(kSideAxis, {21, 10}, hq);
  // This division hangs on a city instead of a headquarters, so there is no priority to inherit
  // and it ends with 2.
  const UnitId cutOff = AddDivision(kSideAxis, {30, 10}, LocationOfCity(depot));
  gUnits[hq].priority = 3;
  gSupplyTrace(21, 10) = 4500;
  // A trace of 0 means that no path reaches the hex, while the longer path of 4,500 puts the other
  // division in band 5.
  gSupplyTrace(30, 10) = 0;
  gUnits[cutOff].fuel = 0;

  DistributeUnitSupply(kSideAxis);

  EXPECT_EQ(gUnits[far].inSupply, 5);
  EXPECT_EQ(gUnits[far].priority, 3);
  EXPECT_EQ(gUnits[cutOff].inSupply, 0);
  EXPECT_EQ(gUnits[cutOff].priority, 2);
  // Fuel was zeroed beforehand, so a delivery to the cut-off unit would show.
  EXPECT_EQ(gUnits[cutOff].fuel, 0);
  EXPECT_EQ(gUnitSupply[cutOff].adminFailures, 4);  // it has no leader
}

TEST_F(UnitSupplyTest, LentVehiclesComeBackWornAndALargeSurplusGoesToTheDepot) {
  const UnitId few = AddDivision(kSideAxis, kBesideDepot);
  const UnitId many = AddDivision(kSideAxis, kBesideDepot);
  gUnits[few].trucksUsed = 9;
  gUnits[many].trucksUsed = 150;
  // The surplus has somewhere to go only because the unit has a depot recorded.
  gUnits[many].supplyDumpCity = depot;

  ReturnTrucksUsedInMovement(kSideAxis);

  // The small loan comes back without wear: 100 + 9 = 109.
  EXPECT_EQ(gUnits[few].truck, 109);
  EXPECT_EQ(gUnitSupply[many].vehicleAttrition, 20);
  EXPECT_EQ(gGame.trucksLostInMovement[kSideAxis].turn, 5);
  // The large loan gives 100 + 150 - 20 worn out = 230. The unit keeps 130, and the other 100 are
  // added to the depot's stock. Five of the 20 worn trucks count as lost.
  EXPECT_EQ(gUnits[many].truck, 130);
  EXPECT_EQ(gCities[depot].trucks, 1100);
}

TEST_F(UnitSupplyTest, MotorizationNeedsOneNearDepotOrEnoughFreightWithinReach) {
  const UnitId near = AddDivision(kSideAxis, {13, 10});
  const UnitId farther = AddDivision(kSideAxis, {14, 10});
  // The amount is just short of what the farther division needs for 1,000 vehicles. One hex
  // nearer, the same freight is no obstacle.
  gCities[depot].freight = 3999;
  EXPECT_TRUE(CheckMotorizationVehicles(near, 1000));
  EXPECT_FALSE(CheckMotorizationVehicles(farther, 1000));
  gCities[depot].freight = 6000;
  EXPECT_TRUE(CheckMotorizationVehicles(farther, 1000));
  // A successful check leaves the depot it found in the unit.
  EXPECT_EQ(gUnits[farther].supplyDumpCity, depot);

  EXPECT_EQ(GiveMotorizationVehicles(farther, 1200), 1200);
  // The need grows with the vehicles given, from 100 to 1,300, so the new trucks do not count as
  // surplus.
  EXPECT_EQ(gUnits[farther].vNeed, 1300);
  EXPECT_EQ(gCities[depot].freight, 0);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), kPooledTrucks - 1200);

  // A belt of mountains between the depot and the division puts the freight out of reach, even for
  // a request of only 100.
  AddLand({21, 1}, {23, 20}, kSideAxis, kTerrainMountain);
  gCities[depot].freight = 6000;
  EXPECT_FALSE(CheckMotorizationVehicles(AddDivision(kSideAxis, {25, 10}), 100));
}

TEST_F(UnitSupplyTest, MotorizationTrucksThatNoDepotHasComeOutOfThePool) {
  gGroundElements[ResourceElement(kClassTruck)].loadCost = 4;
  const UnitId id = AddDivisionToBox(kBoxAxisReserve);
  // A single truck is the smallest request, so any rounding by the load cost of 4 would show up
  // here.
  EXPECT_EQ(GiveMotorizationVehicles(id, 1), 1);
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), kPooledTrucks - 1);
}

TEST_F(UnitSupplyTest, CargoShipsAreToppedUpOnlyWhereTheSideHasAPort) {
  // The sea hex beside the depot makes its city a Baltic port. The Black Sea has none, so the 7
  // ships pooled there disappear instead of being topped up.
  AddSea({10, 9}, {10, 9}, kSeaZoneBaltic);
  gCities[depot].portValue = 100;
  gGame.cargoShipsAway[kNationGermany] = gGame.cargoShipsAway[kNationRumania] = 2;
  AdjustType95Pool(kSideAxis, 7, kSeaZoneBlackSea);
  for (int area : {kSeaZoneBaltic, kSeaZoneBlackSea}) TopUpCargoShips(area, kSideAxis);
  EXPECT_EQ(AdjustType95Pool(kSideAxis, 0, kSeaZoneBaltic), 3);
  EXPECT_EQ(AdjustType95Pool(kSideAxis, 0, kSeaZoneBlackSea), 0);
  EXPECT_EQ(CargoShipsUsedInSeaArea(kSeaZoneBlackSea, kSideAxis), 0);
  // The count is taken from the Soviet point of view, so the Axis port is the enemy one.
  EXPECT_EQ(CountEnemyPortsInSeaArea(kSeaZoneBaltic, kSideSoviet), 1);
}

TEST_F(UnitSupplyTest, ThePhaseInterdictsStocksEasesRailAndRestsDepletedSupportUnits) {
  // The pooled loads are cancelled so that the bombed division's ammunition is not simply made up
  // from them.
  AdjustSupplyPool(kSideAxis, -kPooledLoads);
  for (int x : {2, 4}) AddDepot("Source", {x, 10}, kSideAxis, kDepotNationalSource);
  AddRail({2, 10}, kDepotHex, kSideAxis);
  const UnitId hq = AddHq("Corps", kSideAxis, kDepotHex);
  const ToeId battery =
      AddToe("Battery", kNationGermany, {{AddElement("Gun", kFieldGunClass), 40}}, kToeTypeArtillery, kToeClassSupport);
  const UnitId spent = AddUnit("1st", battery, {}, hq);
  const UnitId tower = AddUnit("Flak Tower", battery, {}, hq);
  // Both batteries are down to 4 of 40 guns under the same headquarters. They differ only in name,
  // and the flak tower is the one that stays.
  gUnits[spent].sqd[0].num = gUnits[tower].sqd[0].num = 4;
  const UnitId bombed = AddDivision(kSideAxis, {30, 10});
  gUnits[bombed].ammo = 1'500'000;
  gHexes(30, 10).interdiction[kSideSoviet] = 10;
  gRailUsage(35, 5) = 600;

  RunSupplyAndProductionPhase(kSideAxis);

  // Interdiction destroys between 60,000 and 100,000 of the 1,500,000, so a range is checked and
  // not a single result.
  EXPECT_GE(gUnits[bombed].ammo, 1'400'000);
  EXPECT_LE(gUnits[bombed].ammo, 1'440'000);
  EXPECT_EQ(gRailUsage(35, 5), 100);
  EXPECT_EQ(gUnits[spent].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gUnits[tower].hhq, hq);
  // The first and last steps are compared as shown to the player, which also proves that the phase
  // ran through to its end.
  EXPECT_EQ(frontend.phaseSteps.front(), u"Depot Freight Movement");
  EXPECT_EQ(frontend.phaseSteps.back(), u"Adjust Rail Usage");
}

}  // namespace
}  // namespace qv
