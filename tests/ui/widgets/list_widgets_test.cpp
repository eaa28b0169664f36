/*
 * Tab bar, sort list, pie chart and text box are mostly run inside a panel of a headless GUI. The
 * panel's builder calls the widget, so a click or InvalidateWindow takes the widget through a
 * rebuild as in the game. The tests then read back texts, positions, pixels and image slots.
 * Widgets live outside the builder, because what they keep between rebuilds is part of what is
 * tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "support/gui_driver.h"
#include "ui/image_ids.h"
#include "ui/widgets/pie_chart.h"
#include "ui/widgets/sort_list.h"
#include "ui/widgets/tab_bar.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kPanel = 'Z';
constexpr int kFont = HeadlessWindow::kFontId;

TEST(TabBar, TabsGrowByTheirPiecesOrWithoutArtTakeTheMinimumWidth) {
  const HeadlessGui gui;
  int chosen = 0;
  OpenPanel(kPanel, [&] {
    DrawCrTabBar({{{7, u"One"}, {8, u"Two"}}, 7, [&](int tab) { chosen = tab; }, 10, 24, kFont});
  });
  // The middle of the second tab: 10 for the bar's left edge, 90 for the first tab and half of the
  // second.
  EXPECT_NEAR(FindByText(kPanel, u"Two").x, 10 + 90 + 45, 1);

  for (const TabPiece piece : {TabPiece::Left, TabPiece::Middle, TabPiece::Right}) {
    for (const bool current : {false, true}) MakeSolidImage(TabImage(1, piece, current), 12, 24, kWhite);
    for (const bool current : {false, true}) MakeSolidImage(TabImage(2, piece, current), 12, 24, kWhite);
  }
  InvalidateWindow(kPanel);
  // With pieces 12 pixels wide a tab measures 96, eight whole pieces, where 90 would need seven
  // and a half.
  EXPECT_NEAR(FindByText(kPanel, u"Two").x, 10 + 96 + 48, 1);
  // The current tab takes no click; another one passes its own id to the callback.
  EXPECT_FALSE(ClickText(kPanel, u"One"));
  EXPECT_TRUE(ClickText(kPanel, u"Two"));
  EXPECT_EQ(chosen, 8);
}

TEST(SortListWidget, HeadingCyclesThroughBothDirectionsAndTheGivenOrder) {
  const HeadlessGui gui;
  SortList list;
  const auto decimal = [](int value) { return Format(u"%d", value); };
  list.SetColumns({{u"Text", 10, decimal}, {u"Number", 100, decimal, true}, {u"Hidden", 0}}, kFont, kFont, 15);
  OpenPanel(kPanel, [&] { list.Setup({0, 0, 300, 300}, {{9, 9, 1}, {80, 80}, {10, 10}}); });
  const auto firstColumnAfter = [](std::u16string_view heading) {
    ClickText(kPanel, heading);
    const std::vector<std::string> texts = PanelTexts(kPanel);
    // Texts 0 and 1 are the headings, then each row adds two, as the column of width 0 shows
    // nothing. So 2, 4 and 6 are the first cells of the three rows.
    return texts.at(2) + " " + texts.at(4) + " " + texts.at(6);
  };
  // As text, 9 comes before 80 and 80 before 10 in falling order, which happens to equal the given
  // order. The next click, with 10 first, tells the two apart.
  EXPECT_EQ(firstColumnAfter(u"Text"), "9 80 10");
  EXPECT_EQ(firstColumnAfter(u"Text"), "10 80 9");
  // This column compares by number, so 80 leads; the third click on it brings back the given
  // order.
  EXPECT_EQ(firstColumnAfter(u"Number"), "80 10 9");
  EXPECT_EQ(firstColumnAfter(u"Number"), "9 10 80");
  EXPECT_EQ(firstColumnAfter(u"Number"), "9 80 10");
}

TEST(SortListWidget, PaintersPushTheRowsDown) {
  const HeadlessGui gui;
  SortList list;
  list.SetColumns({{u"Value", 10}}, kFont, kFont, 10);
  std::vector<int> headers;
  std::vector<int> footers;
  // Both painters note their y and return how many lines they take up: always 2 for the header,
  // the row's first value for the footer.
  const auto header = [&](int, int, int y, int) { return headers.push_back(y), 2; };
  const auto footer = [&](int, int y, int, const SortList::Row& row) { return footers.push_back(y), row[0]; };
  OpenPanel(kPanel, [&] { list.Setup({0, 100, 300, 300}, {{3, 1}, {0, 1}, {0, 2}}, 1, header, footer); });
  // The heading line puts the first header at 110, and its 2 lines put the first row at 130. That
  // row and its 3 footer lines lead to 170, the next row to 180. There column 1 changes from 1 to
  // 2, so a second header comes and the last row lands at 200.
  EXPECT_THAT(headers, ElementsAre(110, 180));
  EXPECT_THAT(footers, ElementsAre(130, 170, 200));
}

TEST(PieChart, ShowsEachSliceOnceAndGathersTheSmallOnes) {
  const HeadlessGui gui;
  pieChart_c chart;
  OpenPanel(kPanel, [&] { chart.Setup(5, u"Fuel", 40, {0, 0, 230, 270}, kWhite, 1, u"K"); });
  SetPanelDrawCallback(kPanel, [&] { chart.Draw(); });
  const auto parts = [&] {
    InvalidateWindow(kPanel);
    std::vector<std::string> found;
    for (const pieSlice_s& part : chart.ShownParts())
      found.push_back(ToUtf8(Format(u"%s %d", part.name, part.endAngle)));
    return found;
  };
  EXPECT_THAT(parts(), ElementsAre());

  chart.AddSlice({u"b", 8000, Rgb(0, 200, 0)});
  chart.AddSlice({u"a", 24000, Rgb(200, 0, 0)});
  // The largest slice comes first: 24000 of 32000 is 270 degrees. Angles run clockwise from the
  // top, so b has the upper left quarter.
  EXPECT_THAT(parts(), ElementsAre("a 270", "b 360"));
  EXPECT_EQ(ScreenPixel(115 + 20, 115 - 20), Rgb(200, 0, 0));
  EXPECT_EQ(ScreenPixel(115 - 20, 115 - 20), Rgb(0, 200, 0));
  EXPECT_THAT(PanelTooltips(kPanel), ElementsAre(HasSubstr(" 6,000~b ")));

  for (const double value : {2000, 1500, 500}) chart.AddSlice({u"c", value, kWhite});
  // One more rebuild before the check, since gathering small slices must not add up from one build
  // to the next.
  parts();
  // Of 36000 in all, 100 make one degree. The three largest keep their own parts, and 1500 and 500
  // become Other with 20 degrees.
  EXPECT_THAT(parts(), ElementsAre("a 240", "b 320", "c 340", "Other 360"));
}

TEST(PieChart, OtherTakesTheColourOfTheFourthLargest) {
  const HeadlessGui gui;
  pieChart_c chart;
  // The value is also the low byte of the colour, so a colour tells which slice it came from.
  for (const int value : {10, 30, 60, 20, 50, 40}) chart.AddSlice({u"x", double(value), Color(0xFF000000 + value)});
  chart.Setup(0, u"Fuel", 40, {0, 0, 230, 270}, kWhite, 1, u"K");
  ASSERT_EQ(chart.ShownParts().size(), 4u);
  EXPECT_EQ(chart.ShownParts()[3].value, 30 + 20 + 10);
  EXPECT_EQ(chart.ShownParts()[3].color, Color(0xFF000000 + 30));
}

// The last part closes the circle even when nothing is there to share, and no part then has a sector.
TEST(PieChart, NothingToShareColoursNoPixel) {
  const HeadlessGui gui;
  pieChart_c chart;
  chart.AddSlice({u"a", 0, Rgb(200, 0, 0)});
  chart.AddSlice({u"b", 0, Rgb(0, 200, 0)});
  OpenPanel(kPanel, [&] { chart.Setup(5, u"Fuel", 40, {0, 0, 230, 270}, kWhite, 1, u"K"); });
  SetPanelDrawCallback(kPanel, [&] { chart.Draw(); });
  InvalidateWindow(kPanel);
  // With a total of 0 the last part, b, still runs from 0 to 360. Painted by its angles it would
  // turn the whole pie green, hence the two probes for its colour.
  EXPECT_EQ(chart.ShownParts().back().startAngle, 0);
  EXPECT_EQ(chart.ShownParts().back().endAngle, 360);
  EXPECT_NE(ScreenPixel(115 + 20, 115 - 20), Rgb(0, 200, 0));
  EXPECT_NE(ScreenPixel(115 - 20, 115 - 20), Rgb(0, 200, 0));
}

// The pie is an image of its own: remade in its slot when the slices change, freed with the chart.
TEST(PieChart, HoldsOneImageAndFreesItWhenGone) {
  const HeadlessGui gui;
  // Asking for a slot reserves nothing: the same number comes back until an image is made in it.
  // That lets the calls below tell whether the chart holds its slot.
  const int slot = AllocImageSlot();
  {
    pieChart_c chart;
    chart.AddSlice({u"a", 10, kWhite});
    OpenPanel(kPanel, [&] { chart.Setup(0, u"Fuel", 30, {0, 0, 230, 270}, kWhite, 1, u"K"); });
    SetPanelDrawCallback(kPanel, [&] { chart.Draw(); });
    EXPECT_EQ(ImageWidth(slot), 60);
    chart.AddSlice({u"b", 10, kWhite});
    // Adding a slice drops the old image at once; the next rebuild makes the new one in the same
    // slot.
    EXPECT_EQ(ImageWidth(slot), 0);
    InvalidateWindow(kPanel);
    EXPECT_EQ(ImageHeight(slot), 60);
    EXPECT_EQ(AllocImageSlot(), slot + 1);
  }
  EXPECT_EQ(AllocImageSlot(), slot);
}

TEST(TextBox, KeepsItsPlaceWhenRefilled) {
  const HeadlessGui gui;
  EngGui list;
  OpenPanel(kPanel, [&](int window) {
    DrawTextBox(list, window, 0, 200, 0, 100);
    // Elements added from here to the end of the builder go into the list and not into the panel.
    const ScopedElementList target(list);
    AddScrollText(0, 500, u"Last");
    SetScrollArea(kScrollVertical, 0, 0, 200, 100);
  });
  list.Draw();
  list.Scroll(0, 50);
  InvalidateWindow(kPanel);
  list.Draw();
  EXPECT_EQ(list.vertical.offset, 50);
  // A refill replaces the old text instead of adding a second one, while the offset stays.
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace qv
