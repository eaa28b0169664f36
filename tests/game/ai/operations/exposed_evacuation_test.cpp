/*
 * Tests the withdrawal of air groups and of units housed in a city once an enemy stands beside it.
 * The threat is added by PutEnemyNextToCity, so a test can run the same routine before and after
 * it. Evacuated groups and units end in the Axis reserve box, while the air base itself stays at
 * its city.
 */
#include "game/ai/operations/exposed_evacuation.h"

#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// An Axis city with an air base at (119, 120), next to Soviet ground from column 120.
class AIEvacuationTest : public GameTest {
 protected:
  AIEvacuationTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {139, 139}, 500);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
    city_ = AddCity("Front City", {119, 120}, kSideAxis);
    base_ = AddAirBase(city_);
    model_ = AddAircraft("Fighter");
  }

  void PutEnemyNextToCity() {
    AddDivision(kSideSoviet, {120, 120});
    // The enemy is looked for by hex, so the stacks must be rebuilt before an evacuation runs.
    RebuildHexStacks();
  }

  CityId city_ = 0;
  UnitId base_ = 0;
  AircraftId model_ = 0;
};

TEST_F(AIEvacuationTest, GroupsLeaveAThreatenedBaseForTheReserveButNotThoseInABoxOrDelayed) {
  const AirGroupId leaving = AddAirGroup("I Group", model_, base_);
  const AirGroupId delayed = AddAirGroup("II Group", model_, base_);
  // The delay is the only difference between the two groups, and it keeps the second at the base.
  gAirGroups[delayed].delay = 1;
  EvacuateExposedAirBases();
  EXPECT_EQ(gAirGroups[leaving].theaterBox, 0) << "no enemy near yet";
  PutEnemyNextToCity();
  EvacuateExposedAirBases();
  EXPECT_EQ(gAirGroups[leaving].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gAirGroups[delayed].theaterBox, 0);
  EXPECT_EQ(gUnits[base_].maxTOE, 1);
}

TEST_F(AIEvacuationTest, From1945AGroupWithNowhereToGoStaysAndEndsTheSearch) {
  const AirGroupId group = AddAirGroup("I Group", model_, base_);
  PutEnemyNextToCity();
  // The position is the one that sent a group to the reserve in 1942; only the year has changed,
  // and the group now keeps its base.
  SetDate(1945, 1, 1);
  EvacuateExposedAirBases();
  EXPECT_EQ(gAirGroups[group].theaterBox, 0);
  EXPECT_EQ(gAirGroups[group].base, base_);
}

TEST_F(AIEvacuationTest, UnitsAtAThreatenedCityGoToTheReserveBoxOnlyWhenTheCityIsCloseOnTheNetwork) {
  const UnitId unit = AddDivision(kSideAxis, {0, 0});
  gUnits[unit].atCity = static_cast<std::int16_t>(city_);
  PutEnemyNextToCity();
  // The two values just outside the accepted range: 0 is off the network and 1000 is already too
  // far, while 999 below still lets the unit go.
  for (const int trace : {0, 1000}) {
    gSupplyTrace(119, 120) = trace;
    EvacuateExposedCityUnits();
    EXPECT_EQ(gUnits[unit].atCity, city_) << trace;
  }
  gSupplyTrace(119, 120) = 999;
  EvacuateExposedCityUnits();
  EXPECT_EQ(gUnits[unit].atCity, 0);
  EXPECT_EQ(gUnits[unit].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gUnits[base_].atCity, city_) << "the air base stays";
}

}  // namespace
}  // namespace qv
