/*
 * Drives the bar above the map in a running scenario: buttons are found by their tooltips and
 * clicked through the script, then the panels and the global display state are checked. The tests
 * cover the buttons' effects and the phase they follow, a drop-down that hangs over the map, and
 * the tooltip flag when another screen replaces the bar. Since the bar keeps its state in globals,
 * the fixture's destructor puts them back for the next test.
 */
#include <gtest/gtest.h>

#include "engine/gfx/window.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/events/game_event.h"
#include "game/state/map_layers.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/navigation.h"
#include "ui/shell/app_state.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

class TopBar : public testing::Test {
 protected:
  TopBar() { app.StartScenario(kSmolenskScenario); }
  ~TopBar() override {
    ResetMapInfoLayers();
    gTopBarGroup = TopBarGroup::MapInfo;
    gStickyShift = gStickyCtrl = gTurnSummaryShown = false;
    gSupplyFrameMode = gToeFrameMode = 0;
  }

  static bool Offers(std::u16string_view tooltip) { return static_cast<bool>(FindByTooltip(kWindowTopBar, tooltip)); }

  void Click(Point point) {
    ScriptPointerMove(point);
    ScriptClick(point);
    app.RunScript();
  }
  // A missing button fails the test but ends only this helper, so the test's later checks still
  // run.
  void Press(std::u16string_view tooltip, WindowKey window = kWindowTopBar) {
    const ElementHit button = FindByTooltip(window, tooltip);
    ASSERT_TRUE(button);
    Click({button.x, button.y});
  }

  HeadlessApp app;
};

TEST_F(TopBar, FollowsThePhaseAndItsButtonsWork) {
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"AIR PLANNING"));
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"T: 1"));
  EXPECT_TRUE(Offers(u"Execute Air Directives {F12}"));

  // The two sticky keys exclude each other: pressing Shift second must release Ctrl.
  Press(u"Toggle Ctrl Key");
  Press(u"Toggle Shift Key");
  EXPECT_TRUE(gStickyShift);
  EXPECT_FALSE(gStickyCtrl);

  // The phase is changed by writing the record directly; the same F12 button must then offer the
  // end of the turn instead of the air directives.
  gGame.airPhaseDone = true;
  gGame.mapMode = MapMode::Move;
  Press(u"Show info screen buttons.");
  EXPECT_TRUE(Offers(u"End this turn {F12}"));
  EXPECT_FALSE(Offers(u"Toggle Roads"));

  gTurnSummaryShown = false;
  Press(u"Show Turn Summary");
  EXPECT_TRUE(PanelShows(kWindowMap, u"TURN SUMMARY"));
  Press(u"Show supply alerts.", kWindowMap);
  EXPECT_EQ(gSupplyFrameMode, 1);
  Press(u"Show strength alerts.", kWindowMap);
  // Only one kind of alert frame is shown at a time, so choosing strength takes the supply mode
  // from 1 back to 0.
  EXPECT_EQ(gSupplyFrameMode, 0);
  EXPECT_EQ(gToeFrameMode, 1);
}

TEST_F(TopBar, DropDownStaysOpenWhileThePointerCrossesTheMap) {
  Press(u"Show Map Flak");
  ASSERT_NE(OpenDropDown(), nullptr);
  const Rect list = OpenDropDown()->ListRect();
  const Point lastRow{list.left + 20, list.bottom - 20};
  // The last row must hang below the bar, or the click on it could not show whether the map
  // underneath also receives it.
  ASSERT_GT(lastRow.y, kMapTopOffset);
  for (const Point point : {Point{list.left + 20, list.top + 10}, Point{500, 400}, lastRow}) {
    ScriptPointerMove(point);
    app.RunScript();
    app.Tick(3);
    ASSERT_NE(OpenDropDown(), nullptr);
  }
  // Remembered to prove that the click picks the row and does not select the hex beneath it.
  const Hex selected = gSelectedHex;
  Click(lastRow);
  EXPECT_EQ(gFlakDisplay, FlakDisplay::InUnits);
  EXPECT_EQ(OpenDropDown(), nullptr);
  EXPECT_EQ(gSelectedHex, selected);
}

// The encyclopedia and the events window open below the bar and leave it on view out of use, as last painted: a
// tooltip still due over the button that opened them would stay drawn on the bar, never wiped.
TEST_F(TopBar, ScreensOpenedBelowTheBarLeaveNoTooltipDueOverIt) {
  if (gGameEvents.empty()) gGameEvents.push_back({.title = u"Border Clash", .text = u"Shots at dawn."});
  for (const auto open : {ToggleInfoPages, ShowGameEvents}) {
    gTooltipDue = true;
    open();
    EXPECT_FALSE(IsWindowOpen(kWindowTopBar));
    EXPECT_FALSE(gTooltipDue);
    // Going back to the map gives the second screen the same starting point as the first.
    ReturnToMap(gCurrentScreen);
    gShowInfoPages = false;
  }
}

}  // namespace
}  // namespace qv
