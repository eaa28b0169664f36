/*
 * Checks the window shown during air execution in both its forms: a list of phase steps in a
 * computer turn, and a viewer with stats, directive and message pages in the player's own air
 * phase. gGame.computerTurnActive chooses between them. The tests write directly to globals such
 * as gAirTask, gPreferences and gSelectedAirDirective, and such a change shows only after
 * InvalidateWindow and RedrawAllWindows. Log lines go through AirExecutionLogChanged instead,
 * which renews the messages page but leaves the stats page alone.
 */
#include "ui/air/execution_window.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/air/directive.h"
#include "game/air/execution_progress.h"
#include "game/data/game_record.h"
#include "game/log/game_log.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "support/aog_fixture.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/scripted_frontend.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

using PhaseProgressViewTest = GameTest;

// Seven steps fill the page. The eighth does not scroll it by a line: the page starts again with
// step 7, now done, and step 8 below it.
TEST_F(PhaseProgressViewTest, AFullPageOfStepsGivesWayToItsLastOne) {
  const HeadlessGui gui;
  const ScopedValue lines(gPhaseProgressLines, {});
  const ScopedValue percent(gPhaseProgressPercent, 0);
  gGame.computerTurnActive = gGame.logisticsRunning = true;
  OpenPanel(kWindowAirExecution, BuildAirExecutionWindow);
  for (int step = 1; step <= 7; ++step) AnnouncePhaseStep(Format(u"Step %d", step), 10 * step);
  EXPECT_TRUE(PanelShows(kWindowAirExecution, u"Step 1"));
  // A percentage of -1 keeps the one before it, here the 10 * 7 = 70 of step 7.
  AnnouncePhaseStep(u"Step 8", -1);
  EXPECT_THAT(PanelTexts(kWindowAirExecution),
              testing::ElementsAre("logistics", "Step 7", "[done]", "Step 8", "[running]"));
  EXPECT_EQ(gPhaseProgressPercent, 70);
}

// A player's own air phase: an Axis directive being flown on day 3, one more of the side and one of the enemy.
class AirExecutionViewerTest : public AogTest {
 protected:
  AirExecutionViewerTest() {
    gGame.side = kSideAxis;
    gGame.mapMode = MapMode::AirExecution;
    // The day counts from 0: 2 is the third day, and also the index at which Fly stores what was
    // flown today.
    gAirExecutionProgress = {.day = 2, .stepsDone = 3, .stepsPlanned = 9};
    // The two Axis directives give 40 + 12 = 52 sorties and 3 + 1 = 4 losses. The enemy's figures
    // are so large that they would stand out in either sum.
    Fly(flown, 2, 40, 3);
    Fly(other, 0, 12, 1);
    Fly(enemy, 2, 500, 50);
    gAirTask[flown].strikeHex = {30, 22};
    // The directive page shows the directive selected here, and says that none is being flown when
    // this is 0.
    gSelectedAirDirective = flown;
    gPreferences.airExecutionDetail = 1;
    OpenPanel(kWindowAirExecution, BuildAirExecutionWindow);
  }
  ~AirExecutionViewerTest() override {
    gSelectedAirDirective = 0;
    // A click on a tab changes this global, so it goes back to the stats page, which the tests
    // expect to find on opening.
    gAirExecViewerPage = kAirExecStats;
    gAirExecutionProgress = {};
  }

  static void Fly(DirectiveId id, int day, int sorties, int losses) {
    gAirTask[id].sorties[day] = sorties;
    gAirTask[id].losses[day] = losses;
    // Twice the own losses keeps the two figures apart: 3 and 1 lost give 6 + 2 = 8 enemy losses.
    gAirTask[id].enemyLosses[day] = 2 * losses;
  }

  // Takes the text that follows the label in the panel's list as its value. The label must match
  // in full, its first occurrence counts, and the answer is empty when it is missing or the last
  // text.
  static std::u16string ValueAfter(std::u16string_view label) {
    const std::vector<std::string> texts = PanelTexts(kWindowAirExecution);
    const auto found = std::ranges::find(texts, ToUtf8(label));
    return found == texts.end() || found + 1 == texts.end() ? u"" : FromUtf8(*(found + 1));
  }

  const HeadlessGui gui;
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId soviets = AddAirArmy("VVS West", {40, 20}, kSideSoviet);
  const DirectiveId flown = AddDirective(fleet, kDirectiveGroundAttack);
  const DirectiveId other = AddDirective(fleet, kDirectiveRecon);
  const DirectiveId enemy = AddDirective(soviets, kDirectiveSuperiority);
};

TEST_F(AirExecutionViewerTest, TheStatsPageAddsUpTheSidesOwnDirectives) {
  EXPECT_EQ(ValueAfter(u"Missions flown"), u"3 / 9");
  EXPECT_EQ(ValueAfter(u"Air directives"), u"2");
  EXPECT_EQ(ValueAfter(u"Sorties"), u"52");
  EXPECT_EQ(ValueAfter(u"Losses"), u"4");
  EXPECT_EQ(ValueAfter(u"Enemy Air Losses"), u"8");
}

TEST_F(AirExecutionViewerTest, TheDirectivePageShowsTheOneBeingFlownAsItsDetailAllows) {
  ASSERT_TRUE(ClickText(kWindowAirExecution, u"AIR DIRECTIVE"));
  EXPECT_EQ(gAirExecViewerPage, kAirExecDirective);
  // The match heeds case, so the tab "AIR DIRECTIVE" is not taken for this label.
  EXPECT_EQ(ValueAfter(u"Air Directive"), AirDirectiveTypeName(kDirectiveGroundAttack));
  EXPECT_EQ(ValueAfter(u"Target"), u"30,22");
  EXPECT_EQ(ValueAfter(u"Sorties"), u"40 (40 today)");

  // At no detail only the outline is left, whether its flights are shown or not.
  gAirTask[flown].showFlights = 1;
  gPreferences.airExecutionDetail = 0;
  InvalidateWindow(kWindowAirExecution);
  RedrawAllWindows();
  EXPECT_EQ(ValueAfter(u"Target"), u"30,22");
  EXPECT_FALSE(PanelShows(kWindowAirExecution, u"Sorties"));

  gSelectedAirDirective = 0;
  InvalidateWindow(kWindowAirExecution);
  RedrawAllWindows();
  EXPECT_TRUE(PanelShows(kWindowAirExecution, u"No air directive is being flown."));
}

TEST_F(AirExecutionViewerTest, TheMessagesPageFollowsTheNewestAirExecutionLines) {
  // The page holds six lines: of these nine it shows 4 to 9, and once Mission 10 is logged, 5 to
  // 10.
  for (int line = 1; line <= 9; ++line) AddGameEvent(LogCategory::AirExecution, u"Mission %d", line);
  // This is the newest line of the log, yet it must not push out an air line, as its category is
  // another.
  AddGameEvent(LogCategory::Freight, u"Freight line");
  ASSERT_TRUE(ClickText(kWindowAirExecution, u"MESSAGES"));
  std::vector<std::string> shown = PanelTexts(kWindowAirExecution);
  EXPECT_THAT(shown, testing::Not(testing::Contains("Mission 3")));
  EXPECT_THAT(shown, testing::IsSupersetOf({"Mission 4", "Mission 9"}));
  EXPECT_THAT(shown, testing::Not(testing::Contains("Freight line")));

  AddGameEvent(LogCategory::AirExecution, u"Mission 10");
  AirExecutionLogChanged();
  RedrawAllWindows();
  EXPECT_TRUE(PanelShows(kWindowAirExecution, u"Mission 10"));
  EXPECT_FALSE(PanelShows(kWindowAirExecution, u"Mission 4"));
}

TEST_F(AirExecutionViewerTest, ANewLogLineLeavesTheStatsPageAsItWas) {
  // Changes the figures without invalidating the window. A rebuilt stats page would show 40 + 100
  // = 140 sorties, so the 52 below proves that it was not rebuilt.
  Fly(other, 0, 100, 1);
  AddGameEvent(LogCategory::AirExecution, u"Mission 1");
  AirExecutionLogChanged();
  RedrawAllWindows();
  EXPECT_EQ(ValueAfter(u"Sorties"), u"52");
}

TEST_F(AirExecutionViewerTest, AMissionIsShownForAHundredthOfTheMessageDelayWhateverTheDetail) {
  struct WaitingFrontend final : ScriptedFrontend {
    // Notes the length of a wait in place of sleeping, so the test can read it and loses no time.
    void Wait(int milliseconds) override { waits.push_back(milliseconds); }
    std::vector<int> waits;
  } frontend;
  // A hundredth of 2000 is the single wait of 20 milliseconds expected below.
  const ScopedValue delay(gPreferences.messageDelay, 2000);
  const ScopedValue detail(gPreferences.airExecutionDetail, kHighestAirDetail);
  AnnouncePhaseStep(u"Day 3 (day): GND ATTACK at 30,22", 40);
  EXPECT_THAT(frontend.waits, testing::ElementsAre(20));
}

TEST_F(AirExecutionViewerTest, AComputerTurnShowsItsStepsInstead) {
  // The map mode is still AirExecution from the fixture, so this flag must win over it.
  gGame.computerTurnActive = true;
  InvalidateWindow(kWindowAirExecution);
  RedrawAllWindows();
  EXPECT_TRUE(PanelShows(kWindowAirExecution, u"ai turn"));
  EXPECT_FALSE(PanelShows(kWindowAirExecution, u"STATS"));
}

}  // namespace
}  // namespace qv
