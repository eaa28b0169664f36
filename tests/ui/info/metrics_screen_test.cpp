/*
 * Drives the metrics screen through its built panel: which sets, groups and lines the list offers,
 * which line the chart is titled with, and where the chart's frame is drawn. The selected set, the
 * open groups and the chart options are global, so the constructor puts them into a known state
 * before a test opens the panel. Changes to the turn or the selection are made before opening,
 * since the panel is built from them.
 */
#include <gmock/gmock.h>

#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/metrics/metric_set.h"
#include "game/window_keys.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/info/metric_chart.h"

namespace qv {
namespace {

using testing::Contains;
using testing::Not;

// The place of the losses in the list of sets; it serves both as an index and as a part of the
// button numbers.
constexpr int kLossesPosition = 3;
constexpr int kAirPhase = 2;

class MetricsScreenTest : public GameTest {
 protected:
  MetricsScreenTest() {
    RegisterPanel(kWindowMetrics, BuildMetricsScreen);
    // The fold buttons need a real size for the test of the list's edges.
    for (const int button : {kGroupOpenImage, kGroupClosedImage}) MakeSolidImage(button, 20, 20, kWhite);
    for (MetricSet& set : Metrics().sets) {
      // Sets start unfolded and their groups closed, so a test sees a group's lines only after
      // opening it.
      set.expanded = true;
      for (metricGroup_s& group : set.groups) group.open = false;
    }
    gChartShowValues = true;
    gChartLastTenTurns = gChartTurnDelta = false;
    gChartSeriesHidden = {};
  }
  ~MetricsScreenTest() override { ClosePanel(kWindowMetrics); }

  static std::vector<std::string> Texts() { return PanelTexts(kWindowMetrics); }

  HeadlessGui gui;
};

// The fold buttons of the sets and of their groups stand lower or higher than the names beside them: at the list's
// edges a row shows both or neither, at every scroll offset.
TEST_F(MetricsScreenTest, ARowAtTheListsEdgeKeepsItsFoldButton) {
  gGame.turn = 3;
  // Opening every group of losses makes the list long enough to scroll.
  for (metricGroup_s& group : Metrics().sets[kLossesPosition].groups) group.open = true;
  OpenPanel(kWindowMetrics);
  EngGui& list = *FindPanel(kWindowMetrics)->elements;
  list.Draw();
  ASSERT_TRUE(list.ShowsBar(kScrollVertical));
  const SplitRows rows = CountRowsSplitFromTheirButtons(list);
  // Guards against an empty result: no row could be split if no pairs were found.
  EXPECT_GT(rows.pairs, 5);
  EXPECT_EQ(rows.split, 0);
}

TEST_F(MetricsScreenTest, ALineClickedInTheListIsCharted) {
  gGame.turn = 1;
  SelectMetricSet(kMetricsOrderOfBattle);
  OpenPanel(kWindowMetrics);
  // The chart can show a line whose group is closed in the list: "Map Men" is charted while "Map
  // Guns" is not to be seen.
  EXPECT_THAT(Texts(), Contains("Order of Battle : Map Men"));
  // The map lines stand in their group, which is closed.
  EXPECT_THAT(Texts(), Not(Contains("Map Guns")));
  EXPECT_THAT(Texts(), Contains("Map Men : Soviet"));

  ASSERT_TRUE(ClickText(kWindowMetrics, u"Total Guns"));
  EXPECT_THAT(Texts(), Contains("Order of Battle : Total Guns"));
  // The line shown is no button.
  EXPECT_FALSE(ClickText(kWindowMetrics, u"Total Guns"));

  // A group's fold button is numbered 1000 + set * 100 + group, so 1200 is the first group of the
  // set at position 2.
  ASSERT_TRUE(ClickId(kWindowMetrics, 1000 + 2 * 100 + 0));
  EXPECT_THAT(Texts(), Contains("Map Guns"));
}

TEST_F(MetricsScreenTest, ALossLineOfAPhaseIsTitledWithThePhase) {
  gGame.turn = 3;
  SelectMetricSet(kMetricsLosses);
  OpenPanel(kWindowMetrics);
  ASSERT_TRUE(ClickId(kWindowMetrics, 1000 + kLossesPosition * 100 + kAirPhase));
  // A line within a group is numbered 10,000,000 + set * 100,000 + group * 1,000 + line: here
  // 10,302,001. The group has to be opened first for the line to be there to click.
  ASSERT_TRUE(ClickId(kWindowMetrics, 10'000'000 + kLossesPosition * 100'000 + kAirPhase * 1'000 + 1));
  EXPECT_THAT(Texts(), Contains("Losses : Air Phase : Gun Losses"));
  EXPECT_THAT(Texts(), Contains("Axis Air : Gun Losses : Axis"));
  EXPECT_THAT(Texts(), Contains("Soviet Air : Gun Losses : Soviet"));
}

TEST_F(MetricsScreenTest, AHiddenSetGivesWayToTheNext) {
  gGame.victoryConditionType = VictoryConditionType::ShortScenario;
  SelectMetricSet(kMetricsVictoryPoints);
  OpenPanel(kWindowMetrics);
  // Set 1 is titled "Victory Points" as well, so the title alone would not tell whether the
  // selection had moved; the index does.
  EXPECT_EQ(Metrics().selectedSet, 1);
  EXPECT_THAT(Texts(), Contains("Victory Points : Total VP"));
}

TEST_F(MetricsScreenTest, TheOptionsOfferedFollowTheTurn) {
  gGame.turn = 1;
  // Switched on beforehand to show that opening the panel on turn 1 turns the option off as well
  // as hiding it.
  gChartTurnDelta = true;
  SelectMetricSet(kMetricsProduction);
  OpenPanel(kWindowMetrics);
  EXPECT_THAT(Texts(), Contains("Show Values"));
  EXPECT_THAT(Texts(), Not(Contains("Last 10 Turns")));
  EXPECT_THAT(Texts(), Not(Contains("Turn Delta")));
  EXPECT_FALSE(gChartTurnDelta);

  gGame.turn = 11;
  // The options are chosen while the panel is built, so the new turn shows only after it is opened
  // again.
  ClosePanel(kWindowMetrics);
  OpenPanel(kWindowMetrics);
  EXPECT_THAT(Texts(), Contains("Last 10 Turns"));
  EXPECT_THAT(Texts(), Contains("Turn Delta"));
}

TEST_F(MetricsScreenTest, TheChartFrameRunsClearOfTheAxisTexts) {
  // A colour of its own lets the frame's pixels be counted apart from the rest of the screen.
  constexpr Color kFrame = 0xFF00FF00;
  // The border pieces: corners, then the edges, one pixel across.
  for (const int piece : {1, 3, 5, 7}) MakeSolidImage(3000 + piece, 6, 6, kFrame);
  // Pieces 2 and 6 are the horizontal edges and 4 and 8 the vertical ones; the odd numbers are
  // corners.
  for (const int piece : {2, 6}) MakeSolidImage(3000 + piece, 16, 1, kFrame);
  for (const int piece : {4, 8}) MakeSolidImage(3000 + piece, 1, 16, kFrame);
  gGame.turn = 2;
  SelectMetricSet(kMetricsVictoryPoints);
  OpenPanel(kWindowMetrics);
  // Opening only builds the panel's elements; the pixels counted below come from this drawing.
  DrawMetricsScreen(FindWindowIndex(kWindowMetrics));
  // The chart is {360, 100, 1220, 588}: the value labels end at x 353, the turn numbers start at y 593.
  EXPECT_EQ(CountScreenPixels({300, 60, 354, 600}, kFrame), 0);
  EXPECT_EQ(CountScreenPixels({360, 591, 1220, 640}, kFrame), 0);
  // The frame is there, on the backdrop's edge.
  EXPECT_GT(CountScreenPixels({358, 120, 359, 580}, kFrame), 400);
}

}  // namespace
}  // namespace qv
