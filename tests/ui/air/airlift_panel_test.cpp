/*
 * Drives the air transport planning panel through a headless GUI and checks what it offers for
 * freight, unit and airborne missions. The tests prepare a plan or the game records, open the
 * panel, then look up its texts or click them. The selected kind of transport and the mission
 * toggle are globals, so a click is checked through these as well as on the panel.
 */
#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/air/airlift/planning_modes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "ui/air/air_panels.h"
#include "ui/air/airlift/panel_rows.h"

namespace qv {
namespace {

class AirliftPanel : public GameTest {
 protected:
  AirliftPanel() {
    AddLand({10, 10}, {40, 40}, kSideAxis);
    gGame.mapMode = MapMode::AirTransport;
    base = AddAirBase(AddCity("Modlin", {20, 20}, kSideAxis));
    gCities[gUnits[base].atCity].freight = 4'000;
  }
  ~AirliftPanel() override {
    // The planning modes, the selected index and the toggle outlive a test, so a plan left over
    // would be the starting point of the next one.
    DiscardAirTransportModes();
    gAirTransportModeIndex = 0;
    gMultipleTransportMissions = false;
  }

  HeadlessGui gui;
  UnitId base = 0;
};

TEST_F(AirliftPanel, ATabStartsItsKindAfreshAndTheTopBarNamesIt) {
  OpenPanel(kWindowMap, StartAirTransportPlanning);
  EXPECT_TRUE(PanelShows(kWindowMap, u"FREIGHT"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"Left click on MAP to select destination"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"Selected staging base"));
  EXPECT_TRUE(PanelShows(kWindowMap, u"1,000")) << "the freight column is in tons";
  EXPECT_EQ(AirTransportModeName(), u"Freight");

  // Leaves a trace in the freight plan: the Unit tab must start with a default destination rather
  // than carry this one over.
  SelectedAirTransportMode()->destination = {21, 21};
  ASSERT_TRUE(ClickText(kWindowMap, u"Unit"));
  EXPECT_EQ(AirTransportModeName(), u"Unit");
  EXPECT_EQ(SelectedAirTransportMode()->destination, Hex{});
  EXPECT_FALSE(PanelShows(kWindowMap, u"FREIGHT"));
}

TEST_F(AirliftPanel, AValidFreightPlanOffersLaunchAndTheMissionToggle) {
  FreightAirTransportMode mode;
  mode.destination = {22, 22};
  mode.stagingBase = base;
  const AircraftId ju52 = AddAircraft("Ju 52", kAircraftTransport);
  gAircraft[ju52].maxLoad = 2500;
  transportGroupEntry_s& entry = mode.groups.Add(AddAirGroup("TG 1", ju52, base, 10), base, mode.destination);
  entry.inPlan = entry.selected = 1;

  // mode is captured by reference, so a later change to it shows once the window is invalidated
  // and drawn again.
  OpenPanel('Z', [&] { DrawLaunchControls(mode, 20, 20); });
  EXPECT_THAT(PanelTooltips('Z'), testing::Contains("Launch transport mission"));
  ASSERT_TRUE(ClickText('Z', u"SINGLE MISSION"));
  EXPECT_TRUE(gMultipleTransportMissions);
  InvalidateWindow('Z');
  EXPECT_TRUE(PanelShows('Z', u"MULTIPLE MISSIONS"));

  mode.groups.entries[0].selected = 0;
  InvalidateWindow('Z');
  EXPECT_FALSE(PanelShows('Z', u"LAUNCH"));
}

TEST_F(AirliftPanel, AnUnpreparedDropIsNotOffered) {
  const ToeId para =
      AddToe("Parachute Regiment", kNationGermany, {{AddElement("Fallschirmjaeger"), 100}}, kToeTypeParachute);
  const UnitId paratroops = AddUnit("7th Parachute", para, {20, 20});
  gUnits[paratroops].paraPrep = 30;
  // Set before the panel opens, which then starts on this kind instead of on freight at index 0.
  gAirTransportModeIndex = 2;
  OpenPanel(kWindowMap, StartAirTransportPlanning);
  EXPECT_TRUE(PanelShows(kWindowMap, u"7th Parachute"));
  // The regiment is still listed, with the reason, although the drop itself is not offered.
  EXPECT_TRUE(PanelShows(kWindowMap, u"not ready for airborne mission"));
  EXPECT_FALSE(PanelShows(kWindowMap, u"AIRDROP"));
}

}  // namespace
}  // namespace qv
