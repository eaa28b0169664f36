// What a player meets where this version lacks a screen or the computer opponent.
#include <gtest/gtest.h>

#include "game/ai/assists/air_assist.h"

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "game/ai/assists/air_assist.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/pilot.h"
#include "game/state/preferences.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

constexpr int kLongerThanANoticeMs = 6000;

// The button is looked up at the time of the call, but the move and click only run later with the
// script. The top bar must therefore already show the button. A failed assertion leaves this
// helper alone, not the test that called it.
void ScriptClickOn(std::u16string_view tooltip) {
  const ElementHit button = FindByTooltip(kWindowTopBar, tooltip);
  ASSERT_TRUE(button);
  ScriptPointerMove({button.x, button.y});
  ScriptClick({button.x, button.y});
}

// Window keys are tried as the printable ASCII characters from space to tilde, and closed windows
// are passed over.
bool AnyPanelShows(std::u16string_view text) {
  for (int key = ' '; key <= '~'; ++key) {
    if (IsWindowOpen(key) && PanelShows(key, text)) return true;
  }
  return false;
}

void ExpectAirCountsMatchRecords() {
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    // Only groups with an air type of at least 1 and no positive delay, theater box or rename
    // value are held to the counts.
    if (group.airType < 1 || group.delay > 0 || group.theaterBox > 0 || group.renameGroup > 0) continue;
    int planes = 0;
    for (PlaneId plane : CountedPlaneIds()) planes += gPlanes[plane].group == id && IsPlaneInUse(gPlanes[plane]);
    EXPECT_EQ(planes, group.ready + group.reserve + group.damaged) << group.name.view();
    EXPECT_EQ(std::ssize(ReadyPilotsOf(id)), group.pilotNum) << group.name.view();
  }
}

class MissingFeatures : public testing::Test {
 protected:
  MissingFeatures() { app.StartScenario(kSmolenskScenario); }
  ~MissingFeatures() override {
    // These globals outlive the fixture, so a change made by one test would otherwise carry into
    // the next.
    gTopBarGroup = TopBarGroup::MapInfo;
    gTurnSummaryShown = false;
  }

  // The answer is queued along with the key, so it is already waiting when the question opens.
  void PressF12AndAgree() {
    ScriptKey(Key::F12);
    ScriptText(u"y");
    app.RunScript();
  }

  HeadlessApp app;
};

TEST_F(MissingFeatures, AComputerSidePassesAndTheAirForcesStayInStep) {
  gGame.options[kSideSoviet].computerRun = 1;
  gPreferences.startOfTurnWindow = 0;
  // The first F12 finishes the air phase and the second ends the turn. The computer's Soviet side
  // then passes, which brings the Axis side back in turn 2.
  PressF12AndAgree();
  ASSERT_TRUE(gGame.airPhaseDone);
  PressF12AndAgree();
  app.Tick(10);
  EXPECT_EQ(gGame.turn, 2);
  EXPECT_EQ(gGame.side, kSideAxis);
  EXPECT_EQ(gGame.gameState, GameState::Play);
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning);
  ExpectAirCountsMatchRecords();
}

TEST_F(MissingFeatures, TheAssistButtonsRunAndLeadBackToTheMap) {
  const auto runAssist = [this](std::u16string_view tooltip) {
    SCOPED_TRACE(ToUtf8(tooltip));
    ScriptClickOn(tooltip);
    ScriptText(u"y");
    ScriptKey(Key::Escape);
    app.RunScript();
    EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
  };
  gGame.SharedOptions().autoAirAssist = 1;
  InvalidateWindow(kWindowTopBar);
  app.Tick();
  EXPECT_TRUE(FindByTooltip(kWindowTopBar, u"Using Automated AI Air System"));
  gGame.SharedOptions().autoAirAssist = 0;
  InvalidateWindow(kWindowTopBar);
  app.Tick();
  runAssist(u"{shift-a}");
  EXPECT_FALSE(gAirAIBusy);
  gGame.adminPoints[gGame.side] = 20;
  runAssist(u"{ctrl-c}");
  EXPECT_EQ(gGame.depotAssistRuns, 1);
}

TEST_F(MissingFeatures, TheReinforcementScheduleOpensAndLeadsBackToTheMap) {
  ScriptClickOn(u"Show info screen buttons.");
  // This must run before the next lookup, because the {i} button is found only once the info group
  // is on show.
  app.RunScript();
  ScriptClickOn(u"{i}");
  bool shown = false;
  // The check runs between the click and Escape, since the window is closed again by the time
  // RunScript returns.
  ScriptAction([&shown] { shown = IsWindowOpen(kWindowArrivals) && AnyPanelShows(u"Reinforcements & Transfers"); });
  ScriptKey(Key::Escape);
  app.RunScript();
  EXPECT_TRUE(shown);
  EXPECT_FALSE(IsWindowOpen(kWindowArrivals));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

}  // namespace
}  // namespace qv
