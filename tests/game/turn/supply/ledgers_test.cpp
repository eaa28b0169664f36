/*
 * Tests the bookkeeping beneath the supply steps: side pools, element lookups, production totals,
 * the freight ledger and HQ upkeep. Most tests push a count to its limit and check that it is
 * clamped, refused or written off. One ledger entry can feed several tables, namely the turn's
 * row, the city's record and the game totals, so the tests check that these stay in step. The
 * ledger's rows are claimed on first use, which is why a test can find its first location in row
 * 0.
 */
#include "game/data/clear.h"
#include "game/data/supply_records.h"
#include "game/rules/city/element_pools.h"
#include "game/state/run_flags.h"
#include "game/turn/supply/element_kinds.h"
#include "game/turn/supply/freight_ledger.h"
#include "game/turn/supply/side_pools.h"
#include "game/turn/supply/unit_upkeep.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using SidePoolsTest = GameTest;

// Without a fuel element the adjustment returns 0 and must not write to entry 0 of the pool table.
TEST_F(SidePoolsTest, StockStaysBetweenNothingAndTheCap) {
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, 50), 0) << "there is no fuel element yet";
  EXPECT_EQ(gGroundPools[kNationSovietUnion][0], 0);
  AddResourceElements();
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, 50), 50);
  EXPECT_EQ(gGroundPools[kNationSovietUnion][ResourceElement(kClassFuel)], 50);
  // Adding this to the 50 in stock would overflow 32 bits, so the sum has to be limited without
  // wrapping. The next call takes one more than the cap and must stop at zero.
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, 2'147'483'647), 300'000'000);
  EXPECT_EQ(AdjustFuelPool(kSideSoviet, -300'000'001), 0);
}

// Only the return of 4 is accepted; 100,000 and -1 are both ignored. That is why taking 5 fails
// without touching the stock, and taking 3 leaves 1.
TEST_F(SidePoolsTest, TrucksMoveWholeOrNotAtAll) {
  AddResourceElements();
  for (int count : {4, 100'000, -1}) ReturnTrucksToPool(count, kSideAxis);
  EXPECT_FALSE(TakeTrucksFromPool(5, kSideAxis));
  EXPECT_FALSE(TakeTrucksFromPool(-1, kSideAxis));
  EXPECT_TRUE(TakeTrucksFromPool(3, kSideAxis));
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), 1);
}

using ElementKindsTest = GameTest;

// The search takes the lowest matching id and remembers it. Dropping the caches is needed before
// 20 is found, whereas in the editor the new entry 10 is found without that.
TEST_F(ElementKindsTest, RememberedKindGivesWayToAnotherTableAndToTheEditor) {
  gGroundElements[30].type = kClassSupply;
  EXPECT_EQ(FindGroundElementKindOfType(kClassSupply), 30);
  gGroundElements[20].type = kClassSupply;
  DropGameCaches();
  EXPECT_EQ(FindGroundElementKindOfType(kClassSupply), 20);
  gGroundElements[10].type = kClassSupply;
  gEditorActive = true;
  EXPECT_EQ(FindGroundElementKindOfType(kClassSupply), 10);
}

// Outside an HQ only the rifles count: 10 of 30 is 33 percent, or 50 when the 5 damaged are
// included. In an HQ the 70 support squads join in, giving 80 of 100. A unit with subTo set
// reports 99, and an empty template gives 100, with no division by zero.
TEST_F(ElementKindsTest, ToePercentCountsSupportSquadsOnlyInHqs) {
  const ToeId toe =
      AddToe("Regiment", kNationGermany, {{AddElement("Rifles"), 30}, {AddElement("Support", kClassSupportSquad), 70}});
  const UnitId id = AddUnit("1st", toe, {});
  gUnits[id].sqd[0].num = 10;
  gUnits[id].sqd[0].dam = 5;
  EXPECT_EQ(UnitToePercent(id), 33);
  EXPECT_EQ(UnitToePercent(id, true), 50);
  gUnits[id].subTo = 7;
  EXPECT_EQ(UnitToePercent(id), 99);
  gUnits[id].subTo = 0;
  gUnits[id].hq = kHqCorps;
  EXPECT_EQ(UnitToePercent(id), 80);
  EXPECT_EQ(UnitToePercent(AddUnit("2nd", AddToe("Cadre", kNationGermany), {})), 100);
}

// A running type has made its weekly limit times the weeks elapsed, 10 x 51 = 510. A type whose
// production has ended takes its maxImport figure instead, and one that starts later has made
// nothing.
TEST_F(ElementKindsTest, ProductionToDateCountsWeeksSinceTheInvasion) {
  const ElementId running = AddElement("Running");
  const ElementId ended = AddElement("Ended");
  const ElementId future = AddElement("Future");
  for (ElementId id : {running, ended, future}) gGroundElements[id].buildLimit = 10;
  gGroundElements[ended].last = 1942;
  gGroundElements[ended].lastMonth = 6;
  gGroundElements[ended].maxImport = 777;
  gGroundElements[future].year = 1943;
  const AircraftId model = AddAircraft("Yak", kAircraftFighter, kNationSovietUnion);
  gAircraft[model].buildLimit = 3;
  gAircraft[model].year = 1942;

  ComputeProductionToDate();
  EXPECT_EQ(gGroundBuilt[kNationGermany][running], 510);  // 12 months are 51 weeks
  EXPECT_EQ(gGroundBuilt[kNationGermany][ended], 777);
  EXPECT_EQ(gGroundBuilt[kNationGermany][future], 0);
  EXPECT_EQ(gAircraftBuilt[kNationSovietUnion][model], 63);  // 5 months are 21 weeks
}

using FreightLedgerTest = GameTest;

TEST_F(FreightLedgerTest, UseIsBookedByPurposeAndRefundedNoFurtherThanBooked) {
  AddToLocationLedger(5, 100, LedgerColumn::Used, FreightUsage::Misc);
  const FreightLedgerRow& row = gTurnFreightLedger[0];
  EXPECT_EQ(row.location, 5);
  EXPECT_EQ(row.usage[5], 100);
  EXPECT_EQ(gGame.freightUsageTotals[5], 100);
  // Refunding 150 against 100 booked stops at zero in the row, the city's record and the game
  // total alike.
  AddToLocationLedger(5, -150, LedgerColumn::Used, FreightUsage::Misc);
  EXPECT_EQ(row[LedgerColumn::Used], 0);
  EXPECT_EQ(gCitySupply[5].ledger[kLedgerUsed], 0);
  EXPECT_EQ(gGame.freightUsageTotals[5], 0);
}

// A city lists five senders. The sixth adds to the received total, 6 x 10 + 7 = 67, but has no
// link entry. The second shipment from 12 is added to its existing entry and marks it as coming by
// sea.
TEST_F(FreightLedgerTest, SixthSenderIsCountedButNotListed) {
  // The ledger reads this global flag when a shipment is booked, so it is set before the calls and
  // put back afterwards.
  gLastShipmentBySea = false;
  for (int sender : {11, 12, 13, 14, 15, 16}) AddToLocationLedger(5, 10, LedgerColumn::Received, {}, sender);
  gLastShipmentBySea = true;
  AddToLocationLedger(5, 7, LedgerColumn::Received, {}, 12);
  gLastShipmentBySea = false;
  EXPECT_EQ(gCitySupply[5].ledger[kLedgerReceived], 67);
  EXPECT_EQ(gCitySupply[5].linkAmount, (Array<int32_t, 5>{10, 17, 10, 10, 10}));
  EXPECT_EQ(gCitySupply[5].linkBySea, (Array<int32_t, 5>{0, 1, 0, 0, 0}));
}

// There are 500 rows. Once they are taken, the 501st city gets no entry even in its own record,
// and after clearing, city 500 claims the first row.
TEST_F(FreightLedgerTest, FullLedgerRecordsNothingUntilItIsCleared) {
  for (CityId city = 1; city <= 501; ++city) AddToLocationLedger(city, 1, LedgerColumn::Lost);
  EXPECT_EQ(gCitySupply[500].ledger[kLedgerLost], 1);
  EXPECT_EQ(gCitySupply[501].ledger[kLedgerLost], 0);
  ClearFreightLedger();
  EXPECT_EQ(FindOrClaimLedgerRow(500), &gTurnFreightLedger[0]);
}

TEST_F(FreightLedgerTest, FreightOutOfRangeIsWrittenOff) {
  const CityId booked = AddDepot("Minsk", {10, 10}, kSideAxis);
  const CityId other = AddDepot("Pinsk", {12, 10}, kSideAxis);
  gCities[other].freight = -1;
  // The excessive amount is written off during the booking itself, in both the city and its
  // record. The other depot's -1 was set directly and waits for the reset step.
  AddToLocationLedger(booked, 100'000'000, LedgerColumn::Freight);
  EXPECT_EQ(gCities[booked].freight, 0);
  EXPECT_EQ(gCitySupply[booked].ledger[kLedgerFreight], 0);
  ResetOverflowedFreight();
  EXPECT_EQ(gCities[other].freight, 0);
}

// Freight for the corps's division is booked under the army above it. The garrison's 5 is recorded
// first, yet the army holds row 0.
TEST_F(FreightLedgerTest, CorpsReportsUnderItsArmyAndCityGarrisonNowhere) {
  AddLand({5, 5}, {20, 20}, kSideAxis);
  const CityId depot = AddDepot("Minsk", {10, 10}, kSideAxis);
  const UnitId army = AddHq("4th Army", kSideAxis, {10, 10}, kHqArmy);
  const UnitId corps = AddHq("VII Corps", kSideAxis, {11, 10}, kHqCorps, army);
  RecordFreightStat(AddDivision(kSideAxis, {}, LocationOfCity(depot)), 5, FreightStat::SupplyReceived);
  RecordFreightStat(AddDivision(kSideAxis, {12, 10}, corps), 40, FreightStat::SupplyReceived);
  EXPECT_EQ(gHqFreightTable[0].hq, army);
  EXPECT_EQ(gHqFreightTable[0][FreightStat::SupplyReceived], 40);

  AddToLocationLedger(depot, 40, LedgerColumn::ToUnits);
  EXPECT_TRUE(HqSupplyCoversDeliveries());
  // One more ton makes 41 delivered against 40 recorded. If the garrison's 5 had counted, this
  // would still be covered.
  AddToLocationLedger(depot, 1, LedgerColumn::ToUnits);
  EXPECT_FALSE(HqSupplyCoversDeliveries());
}

// The unlinked city is only one hex away, but the stocks go to the linked depot four hexes off.
// The first call moves a fifth, 200 supply and 100 fuel.
TEST_F(FreightLedgerTest, HqShortOfTrucksLeavesStocksInTheNearestLinkedCity) {
  AddResourceElements();
  AddLand({5, 5}, {30, 20}, kSideAxis);
  AddDepot("Far", {25, 10}, kSideAxis);
  AddCity("Unlinked", {11, 10}, kSideAxis);
  const CityId near = AddDepot("Near", {14, 10}, kSideAxis);
  const UnitId id = AddHq("VII Corps", kSideAxis, {10, 10});
  unit_s& hq = gUnits[id];
  hq.sqd[1].num = 1000;
  hq.sqd[2].num = 500;
  ReturnTrucksToPool(30, kSideAxis);

  HqStockAndTruckUpkeep(id, 10);  // a fifth of its allowance
  EXPECT_EQ(gCities[near].supplyStore, 200);
  EXPECT_EQ(gCities[near].fuelStore, 100);
  EXPECT_EQ(hq.truck, 124);  // the staff's 100, and a fifth of 1,200 / 10
  EXPECT_EQ(AdjustType108Pool(kSideAxis, 0), 6);

  // The HQ takes the last 6 trucks from the pool, 124 + 6 = 130, and its need ends at the number
  // it holds.
  HqStockAndTruckUpkeep(id, 25);
  EXPECT_EQ(hq.vNeed, 130);
  EXPECT_EQ(hq.truck, 130);
  gGame.truckReserve[kSideAxis] = 3;
  // With an allowance of 0 the HQ leaves all its remaining supply, which brings the city to the
  // full 1000.
  HqStockAndTruckUpkeep(id, 0);
  EXPECT_EQ(gCities[near].supplyStore, 1000);
  EXPECT_EQ(hq.sqd[1].num, 0);
}

}  // namespace
}  // namespace qv
