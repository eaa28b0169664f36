/*
 * Opens the order of battle over the map of a started scenario, moves on to the metrics screen
 * through its button, and checks that Escape leads to the map.
 */
#include <gtest/gtest.h>

#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/metrics/metric_set.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

class OrderOfBattle : public testing::Test {
 protected:
  OrderOfBattle() { app.StartScenario(kSmolenskScenario); }

  HeadlessApp app;
};

// The charts opened from the order of battle show its set, and leave for the map.
TEST_F(OrderOfBattle, TheChartsOpenedFromItReturnToTheMap) {
  OpenScreenOverMap(kWindowOrderOfBattle, /*centered=*/false);
  app.Tick();
  ASSERT_TRUE(IsWindowOpen(kWindowOrderOfBattle));
  EXPECT_TRUE(PanelShows(kWindowOrderOfBattle, u"OKH"));

  ASSERT_TRUE(ClickTooltip(kWindowOrderOfBattle, u"Show Metrics Screen"));
  app.Tick();
  ASSERT_TRUE(IsWindowOpen(kWindowMetrics));
  EXPECT_FALSE(IsWindowOpen(kWindowOrderOfBattle));
  // The title names the metric set, which shows that the charts opened on the one belonging to the
  // order of battle.
  EXPECT_TRUE(PanelShows(kWindowMetrics, u"Order of Battle : Map Men"));

  platform::ScriptKey(platform::Key::Escape);
  app.RunScript();
  // Escape must not step back to the order of battle, which was already closed when the charts
  // opened.
  EXPECT_FALSE(IsWindowOpen(kWindowMetrics));
  EXPECT_FALSE(IsWindowOpen(kWindowOrderOfBattle));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

}  // namespace
}  // namespace qv
