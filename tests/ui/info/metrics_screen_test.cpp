#include <gmock/gmock.h>

#include "engine/gui/panels.h"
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

constexpr int kLossesPosition = 3;
constexpr int kAirPhase = 2;

class MetricsScreenTest : public GameTest {
 protected:
  MetricsScreenTest() {
    RegisterPanel(kWindowMetrics, BuildMetricsScreen);
    for (const int button : {kGroupOpenImage, kGroupClosedImage}) MakeSolidImage(button, 20, 20, kWhite);
    for (MetricSet& set : Metrics().sets) {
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

TEST_F(MetricsScreenTest, ALineClickedInTheListIsCharted) {
  gGame.turn = 1;
  SelectMetricSet(kMetricsOrderOfBattle);
  OpenPanel(kWindowMetrics);
  EXPECT_THAT(Texts(), Contains("Order of Battle : Map Men"));
  // The map lines stand in their group, which is closed.
  EXPECT_THAT(Texts(), Not(Contains("Map Guns")));
  EXPECT_THAT(Texts(), Contains("Map Men : Soviet"));

  ASSERT_TRUE(ClickText(kWindowMetrics, u"Total Guns"));
  EXPECT_THAT(Texts(), Contains("Order of Battle : Total Guns"));
  // The line shown is no button.
  EXPECT_FALSE(ClickText(kWindowMetrics, u"Total Guns"));

  ASSERT_TRUE(ClickId(kWindowMetrics, 1000 + 2 * 100 + 0));
  EXPECT_THAT(Texts(), Contains("Map Guns"));
}

TEST_F(MetricsScreenTest, ALossLineOfAPhaseIsTitledWithThePhase) {
  gGame.turn = 3;
  SelectMetricSet(kMetricsLosses);
  OpenPanel(kWindowMetrics);
  ASSERT_TRUE(ClickId(kWindowMetrics, 1000 + kLossesPosition * 100 + kAirPhase));
  ASSERT_TRUE(ClickId(kWindowMetrics, 10'000'000 + kLossesPosition * 100'000 + kAirPhase * 1'000 + 1));
  EXPECT_THAT(Texts(), Contains("Losses : Air Phase : Gun Losses"));
  EXPECT_THAT(Texts(), Contains("Axis Air : Gun Losses : Axis"));
  EXPECT_THAT(Texts(), Contains("Soviet Air : Gun Losses : Soviet"));
}

TEST_F(MetricsScreenTest, AHiddenSetGivesWayToTheNext) {
  gGame.victoryConditionType = VictoryConditionType::ShortScenario;
  SelectMetricSet(kMetricsVictoryPoints);
  OpenPanel(kWindowMetrics);
  EXPECT_EQ(Metrics().selectedSet, 1);
  EXPECT_THAT(Texts(), Contains("Victory Points : Total VP"));
}

TEST_F(MetricsScreenTest, TheOptionsOfferedFollowTheTurn) {
  gGame.turn = 1;
  gChartTurnDelta = true;
  SelectMetricSet(kMetricsProduction);
  OpenPanel(kWindowMetrics);
  EXPECT_THAT(Texts(), Contains("Show Values"));
  EXPECT_THAT(Texts(), Not(Contains("Last 10 Turns")));
  EXPECT_THAT(Texts(), Not(Contains("Turn Delta")));
  EXPECT_FALSE(gChartTurnDelta);

  gGame.turn = 11;
  ClosePanel(kWindowMetrics);
  OpenPanel(kWindowMetrics);
  EXPECT_THAT(Texts(), Contains("Last 10 Turns"));
  EXPECT_THAT(Texts(), Contains("Turn Delta"));
}

}  // namespace
}  // namespace qv
