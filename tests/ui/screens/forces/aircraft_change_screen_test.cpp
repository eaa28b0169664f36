/*
 * Drives the aircraft change window through its list and button, then checks both the group's data
 * and whether the window is still open. One test lets the change complete; the other fills the
 * plane table first, so that the group changes model but gets no planes.
 */
#include "ui/screens/forces/aircraft_change_screen.h"

#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/pilot.h"
#include "game/data/pools.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

// A separate base, because its constructor must lay the land before the derived fixture's member
// initialisers place a city and an air base on it.
class AxisLand : public GameTest {
 protected:
  AxisLand() { AddLand({10, 10}, {30, 30}, kSideAxis); }
};

class AircraftChangeScreen : public AxisLand {
 protected:
  AircraftChangeScreen() {
    RegisterPanel(kWindowAirGroupAircraft, BuildAirGroupAircraftWindow);
    // The pool of 25 covers the group's 10 planes, so stock never limits the change.
    gAircraftPools[kNationGermany][newer] = 25;
    gSelectedAirGroup = group;
    frontend.answers = {true};
    OpenPanel(kWindowAirGroupAircraft);
  }

  // Chooses the newer model in the list and presses the change button.
  void ChangeToNewer() {
    ASSERT_TRUE(ClickText(kWindowAirGroupAircraft, u"Fw 190 A-8"));
    ASSERT_TRUE(ClickText(kWindowAirGroupAircraft, u"CHANGE"));
  }

  HeadlessGui gui;
  // Members initialise in declaration order: the group needs both the base and its first model to
  // exist already.
  const UnitId base = AddAirBase(AddCity("Field", {20, 20}, kSideAxis));
  const AircraftId fighter = AddAircraft("Fw 190");
  const AircraftId newer = AddAircraft("Fw 190 A-8");
  const AirGroupId group = AddAirGroup("I./JG 2", fighter, base, 10);
};

TEST_F(AircraftChangeScreen, ClosesOnceTheGroupHasItsNewAircraft) {
  ChangeToNewer();
  EXPECT_EQ(gAirGroups[group].airType, newer);
  EXPECT_EQ(AirGroupAircraftCount(group), 10);
  EXPECT_FALSE(IsWindowOpen(kWindowAirGroupAircraft));
}

TEST_F(AircraftChangeScreen, StaysOpenWhenThePlaneTableFillsDuringTheChange) {
  // Every record, the group's own included, now belongs to the next group id, so no slot is free
  // and all 10 replacements fail.
  for (plane_s& plane : gPlanes) plane = {.group = static_cast<int16_t>(group + 1), .state = kPlaneReady};
  ChangeToNewer();
  EXPECT_TRUE(frontend.Saw(u"out of plane slots (10)"));
  EXPECT_TRUE(IsWindowOpen(kWindowAirGroupAircraft));
  EXPECT_EQ(gAirGroups[group].airType, newer);
}

}  // namespace
}  // namespace qv
