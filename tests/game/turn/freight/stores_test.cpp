/*
 * Drives the freight steps of a turn against a small world built by the shared fixture and checks
 * the stocks they leave in cities, pools, units and the log. Each test sets the fields of a few
 * cities directly, runs one step, and compares the global tables afterwards. Several tests run a
 * step twice in the same world with one value altered, so the later expectations build on what the
 * first run left. Cities are placed along one row of the map, where At(150) is the usual centre
 * and the other positions are chosen by their distance from it.
 */
#include "freight_fixture.h"
#include "game/data/unit.h"
#include "game/factory/factory.h"
#include "game/turn/freight/city_stores.h"
#include "game/turn/freight/depot_capture.h"
#include "game/turn/freight/depot_trucks.h"
#include "game/turn/freight/freight_report.h"
#include "game/turn/freight/resource_balance.h"
#include "game/turn/freight/resource_movement.h"
#include "game/turn/freight/temporary_ports.h"
#include "game/turn/supply/freight_ledger.h"

namespace qv {
namespace {

using CityStoresTest = FreightTest;

// The near yard is 10 hexes from the needy one and the far yard 11, which puts them in different
// bands. The first round asks for 999 of each kind: the oil arrives and the supply does not, so a
// need this small is passed over for supply alone. The second asks for 2000 supply: the near yard
// gives its whole 1500 before the far one adds 500, leaving 8500.
TEST_F(CityStoresTest, SupplyNeedIsFilledFromTheNearestBandAndSmallNeedsOnlyForOil) {
  const CityId needy = AddYard(At(150));
  const CityId near = AddYard(At(160));
  const CityId far = AddYard(At(161));
  gCities[near].supplyStore = 1500;
  gCities[far].supplyStore = gCities[far].oilStore = 9000;
  // Needs and surpluses are rebuilt on every call, because the stores and requirements change
  // between rounds.
  const auto balance = [](ResourceKind kind) {
    const BalanceList needs = BuildResourceBalanceList(kind, kSideAxis, false);
    const BalanceList surpluses = BuildResourceBalanceList(kind, kSideAxis, true);
    BalanceResourceLists(&needs, &surpluses, kind, kSideAxis);
  };
  gCities[needy].supplyReq = gCities[needy].oilReq = 999;
  balance(ResourceKind::Supply);
  balance(ResourceKind::Oil);
  EXPECT_EQ(gCities[needy].supplyStore, 0);
  EXPECT_EQ(gCities[needy].oilStore, 999);
  gCities[needy].supplyReq = 2000;
  balance(ResourceKind::Supply);
  EXPECT_EQ(gCities[near].supplyStore, 0);
  EXPECT_EQ(gCities[far].supplyStore, 8500);
}

// Fuel shows the whole path: 200 leaves the pool for the town, so 1000 becomes 800, and the
// factory then uses 90 of it, leaving 110 in store and 90 in the drawn total. The town's 700 oil
// goes the other way, into the pool.
TEST_F(CityStoresTest, FactoryIsStockedFromThePoolAndSurplusesGoBack) {
  const CityId town = AddYard(At(150));
  gCities[town].factory[0] = static_cast<std::int16_t>(ResourceElement(kClassResources));
  gCities[town].fNum[0] = 4;
  gCities[town].oilStore = 700;
  // The factory slots were written directly, so the city's factories are rebuilt before the move
  // reads them.
  RebuildCityFactories(town);
  Pool(kClassSupply) = Pool(kClassFuel) = 1000;
  MoveResources(kSideAxis);
  EXPECT_EQ(gCities[town].supplyStore, 200 - 100);
  EXPECT_EQ(gCities[town].fuelStore, 200 - 90);
  EXPECT_EQ(Pool(kClassFuel), 800);
  EXPECT_EQ(Pool(kClassOil), 700);
  EXPECT_EQ(gGame.factoryFuelDrawn[kSideAxis].turn, 90);
  EXPECT_TRUE(Logged(u"TOTAL SUPPLY NEED 50"));
}

// One settlement need not clear the debt: of the 2500 lost, 1114 stays on the town's account.
TEST_F(CityStoresTest, LostFreightIsPaidInTrucksArmamentsSupplyAndFuel) {
  const CityId town = AddCity("Town", At(150), kSideAxis);
  gCities[town].freightLost = 2500;
  for (int pool : {kClassTruck, kClassArmaments, kClassSupply, kClassFuel}) Pool(pool) = 1000;
  SettleFreightLosses(kSideAxis);
  EXPECT_EQ(gGame.trucksLostInFreight[kSideAxis], 5);
  EXPECT_EQ(Pool(kClassArmaments), 1000 - 247);
  EXPECT_EQ(Pool(kClassFuel), 1000 - 557);
  EXPECT_EQ(gCities[town].freightLost, 1114);

  ApplyCityBombingLosses(source, 100);
  EXPECT_EQ(gCities[source].freightLost, 1000);
  EXPECT_EQ(gCities[source].trucks, 950);
}

// The forward yard, 11 hexes from the rear, receives trucks, while the one at 10 hexes gets none.
// The two fixture cities are emptied first so that they have no trucks to send.
TEST_F(CityStoresTest, TrucksMoveToBusierYardsWellForward) {
  const CityId rear = AddYard(At(150));
  const CityId beside = AddYard(At(160));
  const CityId forward = AddYard(At(161));
  gCities[rear].trucksUsed = 400;
  gCities[beside].trucks = gCities[forward].trucks = 0;
  gCities[source].trucks = gCities[source + 1].trucks = 0;
  RedistributeDepotTrucks(kSideAxis);
  EXPECT_EQ(gCities[beside].trucksUsed, 0);
  EXPECT_EQ(gCities[forward].trucksUsed, 100 + 100);
  EXPECT_TRUE(Logged(u"Yard sends 200 trucks to Yard"));
}

// The limit is exact: at 5000 trucks in the pool the yard keeps its 100, and at 4999 it gives up a
// quarter and keeps 75.
TEST_F(CityStoresTest, DepotsReturnTrucksOnlyToALowPool) {
  const CityId yard = AddYard(At(150));
  gCities[yard].trucks = 100;
  gCities[yard].freightSource = static_cast<std::uint16_t>(source);
  gCities[source].trucks = 0;
  Pool(kClassTruck) = 5000;
  ReturnDepotTrucksToPool(kSideAxis);
  EXPECT_EQ(gCities[yard].trucks, 100);
  Pool(kClassTruck) = 4999;
  ReturnDepotTrucksToPool(kSideAxis);
  EXPECT_EQ(gCities[yard].trucks, 75);
  EXPECT_EQ(gCities[source].freight, 10'100);
}

TEST_F(CityStoresTest, CapturedStoresFeedTheUnitsNearby) {
  const CityId depot = AddDepot("Minsk", At(150), kSideSoviet);
  gCities[depot].freight = gCities[depot].fuelStore = gCities[depot].supplyStore = 1'000'000;
  // The first five divisions stand within three hexes of the depot and the sixth four hexes away,
  // so only the sixth must stay empty. The checks below rely on unit ids running from 1 in this
  // order.
  for (int x : {149, 150, 151, 152, 153, 154}) gUnits[AddDivision(kSideAxis, At(x))].sup = 0;
  CaptureDepot(depot);
  // The five are judged by their sum, so the test does not depend on how the stores are divided
  // among them.
  int received = 0;
  for (UnitId id = 1; id <= 5; ++id) received += gUnits[id].sup;
  EXPECT_GT(received, 0);
  EXPECT_EQ(gUnits[6].sup, 0);
  EXPECT_TRUE(frontend.Saw(u"Minsk depot is captured (0 fuel "));
  EXPECT_EQ(gCities[depot].depot, kDepotNone);

  // A depot with next to nothing in it gets the short message, and its 3 tons stay where they are.
  const CityId bare = AddDepot("Orsha", At(160), kSideSoviet);
  gCities[bare].freight = 3;
  CaptureDepot(bare);
  EXPECT_TRUE(Logged(u"Orsha depot is captured !!!"));
  EXPECT_EQ(gCities[bare].freight, 3);
}

TEST_F(CityStoresTest, MulberryTakesOnlyAnEmptySlot) {
  SetDate(1944, 6, 8);
  const CityId beach = AddCity("Beach", At(150), kSideAxis);
  city_s& city = gCities[beach];
  city.temporaryPort = gGame.mulberryCount = 1;
  // A negative entry stands for an aircraft model, so this fills every slot. The first attempt
  // must then change nothing and leave the port still buildable.
  city.factory.fill(static_cast<std::int16_t>(-AddAircraft("Fighter")));
  CreateMulberryPort(beach);
  ASSERT_TRUE(CanBuildMulberry(beach));
  city.factory[7] = 0;
  CreateMulberryPort(beach);
  EXPECT_EQ(city.name.view(), "Mulberry 2");
  EXPECT_EQ(city.factory[7], kElementPort);
  // The temporary port step removes the port from slot 7 again, both from the city and from the
  // factory lookup, and no other Mulberry can be built there afterwards.
  CreateTemporaryPort(beach);
  EXPECT_EQ(city.factory[7], 0);
  EXPECT_EQ(FindFactory(beach, 7), -1);
  EXPECT_FALSE(CanBuildMulberry(beach));
}

// Both divisions are halved and short of ammunition, but only the first is in supply and has
// morale 60. Each of the four alerts must still count one unit, not two.
TEST_F(CityStoresTest, ReportListsTheAccountsAndStoresTheAlerts) {
  gGame.options[kSideAxis].computerRun = 1;
  gGame.trucksCaptured[kSideSoviet] = 7;
  const UnitId army = AddHq("4th Army", kSideAxis, At(150), kHqArmy);
  for (int morale : {60, 40}) {
    unit_s& unit = gUnits[AddDivision(kSideAxis, At(151), army)];
    unit.sqd[0].num /= 2;
    unit.morale = static_cast<std::int16_t>(morale);
    unit.inSupply = morale == 60;
    unit.ammo = unit.aNeed * 6 / 10;
  }
  // The first division's id follows the army's directly. Recorded amounts are reported at a
  // quarter: 400 received shows as 100, and the 80 delivered by the source shows as 20.
  RecordFreightStat(army + 1, 400, FreightStat::SupplyReceived);
  AddToLocationLedger(source, 80, LedgerColumn::ToUnits);
  WriteArmyFreightReport();

  EXPECT_TRUE(Logged(u"       0        100          0          0          0          0     GROUND COMMAND TOTALS  "));
  EXPECT_TRUE(Logged(u"       0          0          0         20          0      Source               (101 , 200)"));
  EXPECT_TRUE(Logged(u"Axis Trucks Captured      7"));
  EXPECT_EQ(gCities[source].priority, 3);
  const TurnSummary& summary = gGame.turnSummary;
  EXPECT_EQ(summary.supplyReceived, 100);
  EXPECT_EQ(summary.onMap, 2);
  for (int alert : {summary.isolated, summary.lowSupply, summary.unready, summary.understrength}) EXPECT_EQ(alert, 1);
}

}  // namespace
}  // namespace qv
