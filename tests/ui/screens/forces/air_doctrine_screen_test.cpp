/*
 * Checks the pilots tab of the air doctrine window by building one air army with one fighter
 * group, rewriting that group's pilot records in place, then opening the panel through the
 * headless GUI and reading its texts.
 */
#include "ui/screens/forces/air_doctrine_screen.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "game/air/air_group.h"
#include "game/air/doctrine.h"
#include "game/data/pilot.h"
#include "game/data/unit.h"
#include "game/window_keys.h"
#include "support/aog_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class AirDoctrineScreenTest : public AogTest {
 protected:
  AirDoctrineScreenTest() { RegisterPanel(kWindowAirDoctrine, BuildAirDoctrineWindow); }

  HeadlessGui gui;
};

TEST_F(AirDoctrineScreenTest, PilotsTabCountsTheFirstGroupAndAveragesItsActivePilots) {
  const AirDivId army = AddAirArmy("1st Air Army", {20, 20});
  const AirGroupId group = AddGroupTo(army, "I./JG 1", fighter, AddAirfield("Field", {22, 22}));
  ASSERT_EQ(group, 1);
  gAirDocs.resize(2);
  // The doctrine record is tied to the army through its headquarters unit, not through the
  // AirDivId.
  gAirDocs[1].owner = Div(army).hq;
  gAirDocs[1].pilotExperience = 50;
  // Two active pilots of 60 and 40, and two wounded veterans who fly no missions.
  constexpr struct {
    // The active pair averages (60 + 40) / 2 = 50; counting the wounded would give 280 / 4 = 70.
    int exp;
    int status;
  } kPilots[] = {{60, kPilotReady}, {40, kPilotReady}, {90, 2}, {90, 2}};
  int next = 0;
  for (pilot_s& pilot : gPilots) {
    // Stops after four pilots, so the group must own at least that many records, which the
    // assertion after the loop confirms.
    if (pilot.group != group || next == std::ssize(kPilots)) continue;
    pilot.pltType = kPilotTypeFighter;
    pilot.exp = kPilots[next].exp;
    pilot.status = kPilots[next++].status;
  }
  ASSERT_EQ(next, std::ssize(kPilots));

  OpenPanel(kWindowAirDoctrine);
  ASSERT_TRUE(ClickText(kWindowAirDoctrine, u"PILOTS"));
  EXPECT_THAT(PanelTexts(kWindowAirDoctrine), testing::IsSupersetOf({"FIGHTER", "50", "(1/2)"}));
}

}  // namespace
}  // namespace qv
