#include "ui/screens/forces/production_screen.h"

#include <gtest/gtest.h>

#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class ProductionCharts : public GameTest {
 protected:
  ProductionCharts() {
    RegisterPanel(kWindowProduction, BuildProductionWindow);
    OpenPanel(kWindowProduction);
    EXPECT_TRUE(ClickText(kWindowProduction, u"Production Charts"));
  }
  ~ProductionCharts() override { ClickTooltip(kWindowProduction, u"Exit Production Charts."); }

  HeadlessGui gui;  // 1280 x 768

  static Rect ScrollArea() { return FindPanel(kWindowProduction)->elements->ScrollArea(); }
  static bool InView(std::u16string_view chart) {
    const ElementHit hit = FindByTooltip(kWindowProduction, chart);
    return hit && ScrollArea().Contains(hit.x, hit.y);
  }
};

// Four rows of charts are taller than a window of 768: the wheel brings the last row into view.
TEST_F(ProductionCharts, ScrollToTheFuelRowInASmallWindow) {
  ASSERT_TRUE(InView(u"Resource Need (t)"));
  ASSERT_FALSE(InView(u"Fuel Store (t)"));
  for (int notch = 0; notch < 5; ++notch) platform::ScriptWheel({500, 400}, -1);
  RunInputScript();
  EXPECT_TRUE(InView(u"Fuel Need (t)"));
  EXPECT_TRUE(InView(u"Fuel Store (t)"));
  EXPECT_FALSE(InView(u"Resource Need (t)"));
}

}  // namespace
}  // namespace qv
