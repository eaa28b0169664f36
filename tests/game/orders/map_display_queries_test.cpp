/*
 * Tests three lookups behind the map display: pool totals, the city that supplies a unit and
 * whether an air base is empty. Each test writes directly into the global records and compares
 * what the query returns.
 */
#include "game/data/pools.h"
#include "game/data/supply_records.h"
#include "game/orders/map_queries.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using MapDisplayQueries = GameTest;

TEST_F(MapDisplayQueries, TotalsCountEachPoolOnce) {
  // Each pool holds its own number, so the sum tells which were added. Row 49 takes all five, 1 +
  // 9 + 11 + 12 + 30 = 63. Row 48 leaves out 1 and 11, which gives 51.
  for (const PoolId pool : {1, 9, 11, 12, 30}) gGroundBuilt[pool][7] = pool;
  EXPECT_EQ(PoolCount(49, 7), 63);
  EXPECT_EQ(PoolCount(48, 7), 51);
  gGame.side = kSideSoviet;
  EXPECT_EQ(PoolCount(49, 7), 12);
  EXPECT_EQ(PoolCount(48, 7), 0);
}

// Late in the war the Axis has built more than two thousand million loads of resources, Germany alone most of them.
TEST_F(MapDisplayQueries, TotalsHoldMoreThanAnInt) {
  gGroundBuilt[1][7] = 1'656'000'000;
  gGroundBuilt[9][7] = 300'000'000;
  gGroundBuilt[12][7] = 400'000'000;
  // Each pool fits a 32-bit int, but their sum passes its limit of 2,147,483,647, so the adding
  // itself has to be done in a wider type.
  EXPECT_EQ(PoolCount(49, 7), 2'356'000'000);
  EXPECT_EQ(PoolCount(48, 7), 700'000'000);
}

TEST_F(MapDisplayQueries, TheSupplySourceIsTheFirstCityThatGaveTheMost) {
  supply_s& supply = gUnitSupply[1];
  supply.depotCity = {{5, 8200, 6, 7, 0}};
  // The 90s stand against 8200 and against city 0, and neither may be named as the source. The 3s
  // of the other cities name none either. With 20 each, cities 6 and 7 tie and the earlier one is
  // returned.
  supply.depotFreightReceived = {{3, 90, 3, 3, 90}};
  EXPECT_EQ(UnitSupplySourceCity(1), 0);
  supply.depotFreightReceived = {{4, 90, 20, 20, 90}};
  EXPECT_EQ(UnitSupplySourceCity(1), 6);
}

TEST_F(MapDisplayQueries, AGroupOnItsWayFillsABaseOnlyWhenAskedFor) {
  const UnitId from = AddAirBase(AddCity("Lida", {10, 10}, kSideAxis));
  const UnitId to = AddAirBase(AddCity("Grodno", {12, 10}, kSideAxis));
  gAirGroups[AddAirGroup("I./JG 53", AddAircraft("Bf 109"), from)].transferTo = to;
  EXPECT_FALSE(IsAirBaseEmpty(from, false));
  EXPECT_TRUE(IsAirBaseEmpty(to, false));
  EXPECT_FALSE(IsAirBaseEmpty(to, true));
}

}  // namespace
}  // namespace qv
