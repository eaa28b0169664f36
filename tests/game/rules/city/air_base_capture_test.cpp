/*
 * Runs the capture of a city whose air base holds a Soviet fighter group, and follows the planes,
 * the base unit and the loss counters. The constructor builds the shared scene: an air army in the
 * rear and, under it, the base with 20 planes at the front. The cases differ in whether a second
 * base exists for the group to fly to, then let CaptureCityInHex do all the work.
 */
#include "game/data/stat_counters.h"
#include "game/rules/city/city_capture.h"
#include "game/rules/city/loss_totals.h"
#include "game/rules/command/command_load.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kOverrun{100, 100};
constexpr Hex kRear{110, 100};

class AirBaseCaptureTest : public GameTest {
 protected:
  AirBaseCaptureTest() {
    AddResourceElements();
    AddLand({95, 95}, {115, 105}, kSideSoviet);
    AddToe("Air Base", kNationGermany, {}, kToeTypeAirBase, kToeClassHq);
    airArmy = AddHq("Air Army", kSideSoviet, kRear, kHqArmy);
    gUnits[airArmy].airHq = 1;
    city = AddCity("Orel", kOverrun, kSideSoviet);
    base = AddAirBase(city, airArmy);
    model = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
    gAircraft[model].range = 400;
    group = AddAirGroup("1 IAP", model, base, 20);
  }

  UnitId airArmy = 0;
  CityId city = 0;
  UnitId base = 0;
  AircraftId model = 0;
  AirGroupId group = 0;
};

TEST_F(AirBaseCaptureTest, ThePlanesWithPilotsFlyOutAndTheCaptorMansTheField) {
  const UnitId refuge = AddAirBase(AddCity("Yelets", kRear, kSideSoviet), airArmy);
  EXPECT_EQ(HqCommandLoad(airArmy), 2);
  // Five of the 20 planes have no pilot: 15 reach the refuge and 5 count as lost.
  gAirGroups[group].pilotNum = 15;
  CaptureCityInHex(kOverrun, kSideAxis);

  EXPECT_EQ(gAirGroups[group].base, refuge);
  EXPECT_EQ(gAirGroups[group].ready, 15);
  EXPECT_EQ(gGame.aircraftLosses.total[kSideSoviet][model], 5);
  EXPECT_EQ(gCities[city].abUnit, base);
  EXPECT_EQ(gUnits[base].player, kSideAxis);
  EXPECT_EQ(gUnits[base].maxTOE, 1);
  // The captured base has left the air army, so its load falls from two bases to one.
  EXPECT_EQ(HqCommandLoad(airArmy), 1);
}

TEST_F(AirBaseCaptureTest, AGroupWithNowhereToGoIsWrittenOff) {
  CaptureCityInHex(kOverrun, kSideAxis);
  EXPECT_EQ(gAirGroups[group].base, 0);
  EXPECT_EQ(gAirGroups[group].delay, 4);
  // Without a second Soviet base all 20 planes are lost, and the group is left with no base.
  EXPECT_EQ(gGame.aircraftLosses.total[kSideSoviet][model], 20);
  EXPECT_EQ(AircraftLosses(model, kAllStatSlots), 20);
}

}  // namespace
}  // namespace qv
