/*
 * Checks how the AI marks cities around a centre for air bases and then opens the bases, within
 * one planning call. The fixture supplies a block of Axis ground, and each test varies the
 * neighbouring city or the count passed in. A city's airBasePlan holds the mark, abSize and abUnit
 * the finished base.
 */
#include "game/ai/operations/air_base_planning.h"

#include <gtest/gtest.h>

#include "game/ai/core/turn_state.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// Axis cities on its supplied ground west of the Soviet line at column 61.
class AirBasePlanning : public AogTest {
 protected:
  AirBasePlanning() {
    gGame.side = kSideAxis;
    gAIPosture = 1;
    gSupplyTrace.fill(0);
    for (int x = 10; x <= 60; ++x) {
      for (int y = 10; y <= 40; ++y) gSupplyTrace[Hex{x, y}] = 5;
    }
    AddDivision(kSideSoviet, {62, 20});
    AddAirfield("Warsaw", {12, 12});  // so that the Axis has an air base template
  }

  // Member initializers run before the constructor body, so this city and the HQ exist before the
  // side and the supply are set.
  const CityId centre = AddCity("Minsk", {30, 20}, kSideAxis);
  const UnitId hq = AddHq("Luftflotte 2", kSideAxis, {30, 21}, kHqArmy);
};

TEST_F(AirBasePlanning, ACityIsMarkedInOnePassAndGetsItsBaseInALaterOne) {
  const CityId town = AddCity("Borisov", {33, 20}, kSideAxis);
  AIPlanAirBasesNearCity(centre, 4, hq);  // both cities marked at radius 6, both opened at radius 8
  // Opening the base uses up the mark, so the plan is back at 0.
  EXPECT_EQ(gCities[town].airBasePlan, 0);
  EXPECT_EQ(gCities[centre].abSize, 1);
  EXPECT_EQ(gCities[town].abSize, 1);
  ASSERT_GT(gCities[town].abUnit, 0);
  EXPECT_EQ(gUnits[gCities[town].abUnit].hhq, hq);
}

TEST_F(AirBasePlanning, ACityWithALargeBaseIsNeverMarked) {
  const CityId big = AddCity("Orsha", {32, 20}, kSideAxis);
  gCities[big].abSize = 2;
  AIPlanAirBasesNearCity(centre, 10, hq);
  EXPECT_EQ(gCities[big].airBasePlan, 0);
  EXPECT_EQ(gCities[big].abSize, 2);
}

TEST_F(AirBasePlanning, CountZeroStopsAtTheFirstCity) {
  const CityId town = AddCity("Borisov", {33, 20}, kSideAxis);
  AIPlanAirBasesNearCity(centre, 0, hq);
  // Either city may come first, so the sum is tested: one mark, and no base opened.
  EXPECT_EQ(gCities[town].airBasePlan + gCities[centre].airBasePlan, 1);
  EXPECT_EQ(gCities[town].abSize + gCities[centre].abSize, 0);
}

}  // namespace
}  // namespace qv
