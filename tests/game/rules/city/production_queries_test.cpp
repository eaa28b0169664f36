/*
 * Queries what is built, pooled, in production or based somewhere, without running a turn. The
 * cases fill the global tables with values chosen so that a wrong term shows in the total, and
 * move the date or the side to move where the answer depends on them. The fixture's starting date
 * matters: several first checks run before any SetDate call.
 */
#include "game/rules/city/production_queries.h"

#include "game/air/air_group_queries.h"
#include "game/rules/city/city_capacity.h"
#include "game/rules/date_windows.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using ProductionQueriesTest = GameTest;

TEST_F(ProductionQueriesTest, SummaryRowsAddUpTheirNations) {
  for (PoolId pool : PoolIds()) {
    // Each pool holds its own number, so a total shows which pools went into it: all 39 give 780,
    // and without 1 to 8 and 11 it is 733.
    gAircraftBuilt[pool][5] = gAircraftPools[pool][5] = pool;
    gAircraftReturns[pool][5] = 100;
  }
  EXPECT_EQ(AircraftBuiltCountByRow(kAllAreasRow, 5), 39 * 40 / 2);
  EXPECT_EQ(AircraftBuiltCountByRow(kOtherAreasRow, 5), 39 * 40 / 2 - 8 * 9 / 2 - 11);
  EXPECT_EQ(AircraftPoolCountByRow(kAllAreasRow, 5, PoolView::Both), 728);
  EXPECT_EQ(AircraftPoolCountByRow(3, 5, PoolView::TransitOnly), 100);
  EXPECT_EQ(AircraftPoolCountByRow(41, 5, PoolView::Both), 0);
  gGame.side = kSideSoviet;
  // The rows depend on the side to move: the same row that gave 733 gives 12 for the Soviets.
  EXPECT_EQ(AircraftBuiltCountByRow(kOtherAreasRow, 5), 12);
  EXPECT_EQ(AircraftPoolCountByRow(kAllAreasRow, 5, PoolView::ActiveOnly), 12);
}

TEST_F(ProductionQueriesTest, ProductionEndsWithTheLastMonthOrTheUpgrade) {
  const ElementId old = AddElement("Mark I");
  const ElementId successor = AddElement("Mark II");
  gGroundElements[old].upgrade = successor;
  // An upgrade pointing to the element itself is no successor and doesn't end its production.
  gGroundElements[successor].upgrade = successor;
  gGroundElements[successor].year = 1943;
  EXPECT_TRUE(IsGroundElementInProduction(old));
  EXPECT_FALSE(IsGroundElementInProduction(successor));
  SetDate(1943, 1, 1);
  EXPECT_FALSE(IsGroundElementInProduction(old));
  EXPECT_TRUE(IsGroundElementInProduction(successor));
  // The editor overlooks the upgrade, but not the end of production checked below.
  gEditorActive = true;
  EXPECT_TRUE(IsGroundElementInProduction(old));
  SetDate(1946, 12, 31);
  EXPECT_FALSE(IsGroundElementInProduction(successor));
}

TEST_F(ProductionQueriesTest, BuildLimitAppliesFromTheFirstOfItsMonth) {
  const ToeId toe = AddToe("Tank Corps", kNationSovietUnion);
  // The entry without a year closes the list. The 1941 entry behind it is not read: otherwise its
  // 99 would apply on 28 February 1942, where the answer is 0.
  gObList[toe].chainYear = {1942, 1942, 1943, 0, 1941};
  gObList[toe].chainMonth = {3, 6, 1, 0, 1};
  gObList[toe].chainLimit = {4, 9, 20, 0, 99};
  EXPECT_EQ(CurrentToeUpgrade(toe), 9);
  SetDate(1942, 2, 28);
  EXPECT_EQ(CurrentToeUpgrade(toe), 0);
}

TEST_F(ProductionQueriesTest, AWeekBackIsSevenDays) {
  EXPECT_EQ(StepDateBackOneWeek({1941, 7, 3}), (Date{1941, 6, 26}));
  EXPECT_EQ(StepDateBackOneWeek({1942, 1, 7}), (Date{1941, 12, 31}));
  EXPECT_EQ(StepDateBackOneWeek({1944, 3, 8}), (Date{1944, 3, 1}));
}

TEST_F(ProductionQueriesTest, PortSizeAddsItsSlotsUnlessTemporary) {
  const CityId city = AddCity("Riga", {5, 5}, kSideAxis);
  AddFactorySlot(city, kElementPort, 3);
  AddFactorySlot(city, kElementRailyard, 9);
  AddFactorySlot(city, kElementPort, 4);
  // The two port slots give 3 + 4 = 7, and the rail yard is left out. A temporary port counts as 2
  // whatever its slots hold.
  EXPECT_EQ(CityPortSize(city), 7);
  gCities[city].temporaryPort = 1;
  EXPECT_EQ(CityPortSize(city), 2);
}

TEST_F(ProductionQueriesTest, BaseCountsThePlanesPresentByClass) {
  const UnitId base = AddAirBase(AddCity("Riga", {5, 5}, kSideAxis));
  const AircraftId bomber = AddAircraft("Bomber", kAircraftTorpedoBomber);
  gAirGroups[AddAirGroup("I", bomber, base, 4)].damaged = 1;
  // The delayed group isn't present, so its 9 planes don't count. Damaged planes do: 4 + 1 = 5
  // bombers, and with 3 fighters 8.
  gAirGroups[AddAirGroup("II", bomber, base, 9)].delay = 1;
  AddAirGroup("III", AddAircraft("Fighter"), base, 3);
  EXPECT_EQ(AirBasePlaneCount(base, AirRoleClass::Bomber), 5);
  EXPECT_EQ(AirBasePlaneCount(base, AirRoleClass::All), 8);
}

}  // namespace
}  // namespace qv
