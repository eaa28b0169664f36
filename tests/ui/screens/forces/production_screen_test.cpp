#include "ui/screens/forces/production_screen.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/pools.h"
#include "game/rules/city/production_queries.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"
#include "ui/image_ids.h"

namespace qv {
namespace {

class ProductionTable : public GameTest {
 protected:
  ProductionTable() {
    AddResourceElements();
    RegisterPanel(kWindowProduction, BuildProductionWindow);
    gProductionArea = kAllAreasRow;
  }

  HeadlessGui gui;
};

// By the last summer of the war each side has dug some two thousand million loads of resources, and the Axis
// totals count the Soviet area too: the sums pass the range of an int, yet each is shown in thousands of tons.
TEST_F(ProductionTable, ResourcesBuiltInEveryAreaAreShownInThousandsOfTons) {
  const ElementId resources = ResourceElement(kClassResources);
  gGroundBuilt[kNationGermany][resources] = 2'088'500'000;
  gGroundBuilt[kNationCzech][resources] = 159'740'000;
  gGroundBuilt[kNationSovietUnion][resources] = 1'914'240'000;
  const struct {
    Side side;
    std::u16string_view built;
  } cases[] = {{kSideAxis, u"1,040,620K"}, {kSideSoviet, u"478,560K"}};
  for (const auto& [side, built] : cases) {
    gGame.side = side;
    OpenPanel(kWindowProduction);
    EXPECT_TRUE(PanelShows(kWindowProduction, built)) << "side " << side;
    ClosePanel(kWindowProduction);
  }
}

class ProductionCharts : public GameTest {
 protected:
  ProductionCharts() {
    MakeSolidImage(ExitImage(gGame.side), 30, 30, kWhite);
    RegisterPanel(kWindowProduction, BuildProductionWindow);
    OpenPanel(kWindowProduction);
    EXPECT_TRUE(ClickText(kWindowProduction, u"Production Charts"));
  }
  // The view outlives the window, so the next test would open on the charts.
  void TearDown() override {
    if (InCharts()) {
      EXPECT_TRUE(ClickTooltip(kWindowProduction, u"Exit Production Charts."));
    }
    EXPECT_FALSE(InCharts());
  }

  HeadlessGui gui;  // 1280 x 768

  static bool InCharts() { return PanelShows(kWindowProduction, u"Scaling O"); }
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

// However far the wheel turns the charts, forward and back, no line of a chart's writing (its title, its total and
// the four lines of its legend at the box's foot) is cut by the edge of the scrolling area.
TEST_F(ProductionCharts, TheWheelNeverCutsALineOfAChartThroughItsLetters) {
  constexpr std::u16string_view kTitles[] = {u"Resource Need (t)", u"Oil Store (t)", u"Supply Prod (t)",
                                             u"Fuel Used (t)"};
  constexpr int kBoxHeight = 270;
  const int lineHeight = TextHeight(SelectFont(FONT_HEADER, /*makeCurrent=*/false));
  const auto cutLines = [&] {
    const Rect area = ScrollArea();
    std::vector<int> cut;
    for (const std::u16string_view title : kTitles) {
      const ElementHit chart = FindByTooltip(kWindowProduction, title);
      const int top = chart.y - kBoxHeight / 2;
      const int bottom = top + kBoxHeight;
      for (const int y : {top + 5, top + 30, bottom - 72, bottom - 54, bottom - 36, bottom - 18}) {
        for (const int edge : {area.top, area.bottom}) {
          if (y < edge && edge < y + lineHeight) cut.push_back(y);
        }
      }
    }
    return cut;
  };
  for (const int notch : {-1, -1, -1, -1, 1, 1, 1, -1, 1, 1}) {
    platform::ScriptWheel({500, 400}, notch);
    RunInputScript();
    EXPECT_EQ(cutLines(), std::vector<int>{}) << "offset " << FindPanel(kWindowProduction)->elements->vertical.offset;
  }
}

// The exit button stays in sight above the charts however far they are scrolled, and takes the player back to the
// table.
TEST_F(ProductionCharts, TheExitButtonReturnsToTheTableEvenAfterScrolling) {
  for (const int notches : {0, 5}) {
    if (!InCharts()) {
      ASSERT_TRUE(ClickText(kWindowProduction, u"Production Charts"));
    }
    for (int notch = 0; notch < notches; ++notch) platform::ScriptWheel({500, 400}, -1);
    RunInputScript();
    const ElementHit exit = FindByTooltip(kWindowProduction, u"Exit Production Charts.");
    ASSERT_TRUE(exit) << notches << " notches";
    EXPECT_GT(exit.y, 0);
    EXPECT_LT(exit.y, ScrollArea().top);
    ASSERT_TRUE(ClickTooltip(kWindowProduction, u"Exit Production Charts."));
    EXPECT_TRUE(IsWindowOpen(kWindowProduction));
    EXPECT_FALSE(InCharts());
    EXPECT_TRUE(PanelShows(kWindowProduction, u"Production Filter OFF"));
    EXPECT_TRUE(FindByTooltip(kWindowProduction, u"Exit Production."));
  }
}

}  // namespace
}  // namespace qv
