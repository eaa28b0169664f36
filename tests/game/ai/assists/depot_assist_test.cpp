/*
 * Drives the depot assist over a small front, both through its placement function and through the
 * full question-and-charge run. The fixture lays land, a rail line, two national sources and one
 * enemy division, and the tests add rail cities to it. Tests that call SetFrontLineDepotsNear
 * directly run TraceSupplyNetwork first, while the others go through RunDepotAIAssist with a
 * queued answer. Results are read back from gCities, gCitySupply and the admin points in gGame.
 */
#include <gtest/gtest.h>

#include "game/ai/assists/depot_placement.h"
#include "game/ai/computer_turn.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis land from column 50 to 70 with a rail line along row 60 from two sources at its western end, and Soviet land
// east of it, so that the Axis front runs along column 70.
class DepotAssist : public GameTest {
 protected:
  DepotAssist() {
    AddCostTables();
    AddResourceElements();
    gGame.mapMode = MapMode::Logistics;
    AddLand({50, 50}, {70, 70}, kSideAxis);
    AddLand({71, 50}, {90, 70}, kSideSoviet);
    // East and south are one past the last column, 90, and the last row, 70, that have land.
    gGame.mapLimits = {.west = 50, .north = 50, .east = 91, .south = 71};
    AddRail({50, 60}, {70, 60}, kSideAxis);
    AddDepot("Berlin", {50, 60}, kSideAxis, kDepotNationalSource);
    AddDepot("Potsdam", {51, 60}, kSideAxis, kDepotNationalSource);
    // Stands next to the rail end at (70, 60), so a city in that hex touches the enemy.
    AddDivision(kSideSoviet, {71, 60});
    gGame.adminPoints[kSideAxis] = 20;
  }

  // A city on the rail line, with a rail yard of the size when it is above 0.
  CityId AddRailCity(std::string_view name, int x, int yard = 2) {
    const CityId city = AddCity(name, {x, 60}, kSideAxis);
    if (yard > 0) AddFactorySlot(city, ResourceElement(kClassRailyard), yard);
    return city;
  }

  void Accept() {
    // The answer has to be queued before the run, because the assist asks its yes/no question
    // while it runs.
    frontend.answers.push_back(true);
    RunDepotAIAssist(kSideAxis);
  }
};

TEST_F(DepotAssist, RailYardsAreReadFromTheFactorySlots) {
  const CityId city = AddRailCity("Orsha", 60, 3);
  AddFactorySlot(city, ResourceElement(kClassRailyard), 2);
  gCities[city].damage[0] = 40;
  // The size and damage queries answer for the first yard alone, 3 and 40, while the total adds
  // both slots: 3 + 2 = 5.
  EXPECT_EQ(CityRailYardSize(city), 3);
  EXPECT_EQ(CityRailYardDamage(city), 40);
  EXPECT_EQ(CityRailYardSizeTotal(city), 5);
  const CityId bare = AddRailCity("Borisov", 58, 0);
  EXPECT_EQ(CityRailYardSize(bare), 0);
  EXPECT_EQ(CityRailYardSizeTotal(bare), 0);
}

// Each front hex takes the nearest rail city that is still undecided this turn.
TEST_F(DepotAssist, FrontDepotsGoToTheRailCitiesBehindTheLine) {
  TraceSupplyNetwork();
  // Without a traced front the depot counts below would prove nothing, so the test stops here.
  ASSERT_GT(gSupplyTrace.get({69, 60}), 0) << "the fixture's front is traced";
  const CityId far = AddRailCity("Orsha", 60);
  const CityId near = AddRailCity("Vitebsk", 66);
  const CityId touching = AddRailCity("Smolensk", 70);
  const CityId port = AddRailCity("Minsk", 54);
  gCities[port].portValue = 10;
  EXPECT_EQ(SetFrontLineDepotsNear(kSideAxis, 0), 2);
  for (CityId city : {near, far}) {
    EXPECT_EQ(gCities[city].depot, kDepotRailyard);
    EXPECT_EQ(gCities[city].priority, 4);
    EXPECT_EQ(gCitySupply[city].depotDecided, 1);
  }
  EXPECT_EQ(gCities[touching].depot, kDepotNone) << "a city that touches the enemy takes no depot";
  EXPECT_EQ(gCities[port].depot, kDepotNone) << "nor does a port";
}

TEST_F(DepotAssist, ASmallYardServesOnlyInTheSecondPass) {
  TraceSupplyNetwork();
  // A yard of 1, below the helper's default of 2, still gets a depot when no larger yard is there
  // to take it.
  const CityId small = AddRailCity("Vitebsk", 66, 1);
  EXPECT_EQ(SetFrontLineDepotsNear(kSideAxis, 0), 1);
  EXPECT_EQ(gCities[small].depot, kDepotRailyard);
}

TEST_F(DepotAssist, FrontDepotsStopAtFive) {
  TraceSupplyNetwork();
  const CityId city = AddRailCity("Vitebsk", 66);
  // The second argument is the count of depots so far and the result carries it on: 5 + 1 = 6.
  EXPECT_EQ(SetFrontLineDepotsNear(kSideAxis, 5), 6) << "the first new depot already ends the call";
  EXPECT_EQ(gCities[city].depot, kDepotRailyard);
  gGame.side = kSideSoviet;
  gGame.turn = 2;
  SetDate(1941, 7, 1);
  // The early refusal returns 0, not the 3 passed in.
  EXPECT_EQ(SetFrontLineDepotsNear(kSideSoviet, 3), 0) << "too early for the Soviet side";
}

TEST_F(DepotAssist, TooFewPointsOrANoLeaveTheGameAlone) {
  const CityId city = AddRailCity("Vitebsk", 66);
  // One point short of the 5 required, so the run ends with the message and needs no queued
  // answer.
  gGame.adminPoints[kSideAxis] = 4;
  RunDepotAIAssist(kSideAxis);
  EXPECT_TRUE(frontend.Saw(u"Not enough AP points, requires 5 available AP"));
  gGame.adminPoints[kSideAxis] = 5;
  frontend.answers.push_back(false);
  RunDepotAIAssist(kSideAxis);
  EXPECT_TRUE(frontend.Saw(u"ALLOW AI TO MANAGE DEPOTS Y/N "));
  EXPECT_EQ(gCities[city].depot, kDepotNone);
  EXPECT_EQ(gGame.depotAssistRuns, 0);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 5);
}

TEST_F(DepotAssist, TheAssistChargesHalfAPointPerDepotRoundedUp) {
  const CityId city = AddRailCity("Vitebsk", 66);
  Accept();
  EXPECT_EQ(gCities[city].depot, kDepotRailyard);
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 19) << "one depot costs one point";
  EXPECT_EQ(gGame.depotAssistRuns, 1);
  EXPECT_TRUE(gDepotAssistUsed);
  Accept();
  // Vitebsk already has its depot, so the points stay at 19, yet the run is still counted.
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 19) << "nothing left to set costs nothing";
  EXPECT_EQ(gGame.depotAssistRuns, 2);
}

}  // namespace
}  // namespace qv
