/*
 * Builds the elements of a panel through the builder calls and checks the resulting list, its
 * pixels and its hit tests. Build opens panel 'a' and runs the given callback, inside which the
 * builders add to that panel's list. Builder positions are relative to the panel, so screen checks
 * add its corner at 100, 50. The last test covers the sorted array on its own, without a panel.
 */
#include "engine/gui/builders.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/gui_text.h"
#include "engine/gui/panels.h"
#include "engine/sorted_array.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr Color kRed = 0xffff0000;
constexpr Color kGreen = 0xff00ff00;

class Builders : public testing::Test {
 protected:
  static EngGui& Build(const PanelCallback& build) { return *OpenPanel('a', build, 0, 100, 50, 400, 300)->elements; }

  HeadlessGui gui_;
};

// Without an open panel the whole chain of calls must do nothing and still be usable as a false
// value.
TEST_F(Builders, DoNothingWithoutAPanel) { EXPECT_FALSE(AddText(0, 0, u"lost").Color(kRed).Tooltip(u"too")); }

TEST_F(Builders, TakeLiteralsAsFormatsAndStringsAsTheyStand) {
  Build([] {
    const char name[8] = "Kiev";
    AddText(0, 0, u"%d%%", 5);
    AddText(0, 20, std::u16string(u"1-100%d"));
    AddText(0, 40, name);
    AddTextFitted(0, 60, TextWidth(u"Smol") + 1, u"Smolensk");
    // One pixel has no room for the W, so no text shows, yet the element keeps id 9 and can carry
    // a tooltip. The first tooltip stays; the second does not replace it.
    AddTextFitted(0, 80, 1, u"W").WithId(9);
    SetElementTooltip(9, u"first");
    SetElementTooltip(9, u"second");
  });
  EXPECT_THAT(PanelTexts('a'), ElementsAre("5%", "1-100%d", "Kiev", "Smol"));
  EXPECT_THAT(PanelTooltips('a'), ElementsAre("first"));
}

TEST_F(Builders, MarkATextCutToAWidthWithAnEllipsis) {
  const int wide = TextWidth(u"Ortelsburg Southeast");
  EXPECT_EQ(TruncateToWidthMarked(u"Ortelsburg Southeast", wide), u"Ortelsburg Southeast");
  // The last width has room for the space before the mark, which must be dropped all the same so
  // that the mark follows a letter.
  for (const int width : {wide - 1, wide / 2, TextWidth(u"Ortelsburg \u2026")}) {
    const std::u16string cut = TruncateToWidthMarked(u"Ortelsburg Southeast", width);
    SCOPED_TRACE(width);
    EXPECT_LE(TextWidth(cut), width);
    EXPECT_TRUE(cut.ends_with(u"\u2026"));
    EXPECT_TRUE(std::u16string_view(u"Ortelsburg Southeast").starts_with(cut.substr(0, cut.size() - 1)));
    EXPECT_NE(cut[cut.size() - 2], u' ');  // the mark follows a letter
  }
}

TEST_F(Builders, FitImagesByTheirLimits) {
  const int image = MakeSolidImage(1, 100, 40, kRed);
  EngGui& list = Build([&] {
    AddImageButtonSlot(image, 1, nullptr, 10, 10);
    AddImageButtonSlot(image, 2, nullptr, 10, 60, 60, 0);
    // The last two numbers are right and bottom limits, with 0 for none. From 10 to 60 leaves 50
    // of the 100 pixels, half of the full scale 4000. The next image has 10 of 40 rows, hence
    // 1000, and the part added to it grows to 80 rows and 200 columns, which stretches the bounds
    // to 250, 180.
    AddImage(image, 10, 100, 210, 110);
    AddImageToElement(image, 50, 100, 0, 180);
    EXPECT_FALSE(AddImageById(2, 0, 0));
  });
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.ScreenBounds(list.Elements()[0]), Rect::FromSize(110, 60, 100, 40));
  EXPECT_EQ(list.Elements()[1].parts[0].scale, 2000);
  EXPECT_EQ(list.Elements()[2].parts[0].scale, 1000);
  EXPECT_EQ(list.Elements()[2].bounds, (Rect{10, 100, 250, 180}));
}

TEST_F(Builders, ImageButtonShowsTheNextCellWhenHoveredAndIsHitOnOpaquePixelsOnly) {
  const int sheet = MakeSolidImage(1, 40, 20, kRed);
  // Pixel 25, 5 of the sheet is 5, 5 in the second cell, which lands on screen pixel 105, 55, so
  // green there proves the hovered cell. The corner is transparent in both cells.
  WriteImagePixel(sheet, 25, 5, kGreen);
  WriteImagePixel(sheet, 0, 0, kTransparent);
  WriteImagePixel(sheet, 20, 0, kTransparent);
  SliceImage(sheet, {.cellWidth = 20, .cellHeight = 20, .count = 2, .firstId = 10});
  Build([] { AddImageButton(10, 7, nullptr, 0, 0); });
  EXPECT_EQ(ScreenPixel(105, 55), kRed);
  EXPECT_FALSE(ElementHitTest(100, 50));
  EXPECT_EQ(ElementHitTest(101, 50, true, true).id, 7);
  EXPECT_EQ(ScreenPixel(105, 55), kGreen);
}

TEST_F(Builders, ScrolledLinesAreClippedToTheScrollArea) {
  Build([] {
    SetScrollArea(kScrollVertical, 0, 100, 200, 200);
    // The line is 20 thick and half of it lies above the scroll area's top edge, so 10 of its rows
    // remain.
    AddLineEx(11, 101, 51, 101, kRed, 20, kPlaceScrolled);
  });
  EXPECT_EQ(CountScreenPixels({100, 130, 200, 170}, kRed), 40 * 10);
}

TEST_F(Builders, PaintedBoxesArePaintedWholeEachTimeTheListIsDrawn) {
  // Static, so that the painters can use it without a capture; cleared because its contents
  // outlive a single run of the test.
  static std::vector<Rect> painted;
  painted.clear();
  Build([] {
    AddPaintedBox({10, 20, 40, 30}, kGreen, [](const Rect& rect, Color color) {
      painted.push_back(rect);
      FillRect(rect, color);
    });
    // A box without width must not reach its painter at all.
    AddPaintedBox({10, 40, 10, 50}, kGreen, [](const Rect& rect, Color) { painted.push_back(rect); });
  });
  EXPECT_THAT(painted, ElementsAre(Rect{110, 70, 140, 80}));
  EXPECT_EQ(CountScreenPixels({100, 50, 500, 350}, kGreen), 30 * 10);
}

TEST_F(Builders, FillAListOfTheScreensOwnInsideAScope) {
  EngGui side;
  EngGui& main = Build([&](int window) {
    side.Reset(window, {300, 50, 500, 350});
    {
      const ScopedElementList target(side);
      // Positions still count from the window and not from the side list's own box: 100 + 210 puts
      // the button at x 310, where the hit test finds it.
      AddTextButton(
          kAutoId, [] { ClosePanel('a'); }, 210, 10, u"Close");
    }
    AddText(0, 0, u"Main");
  });
  EXPECT_EQ(main.Count(), 1);
  EXPECT_EQ(ElementHitTest(312, 62).list, &side);
  EXPECT_TRUE(ClickText('a', u"Close"));
  // Closing the panel empties the side list too, although the test owns it.
  EXPECT_EQ(side.Count(), 0);
}

TEST_F(Builders, NumberRowsByColumnAndApplyTheRememberedSort) {
  // Must be in place before the panel is built, since the keys are worked out as the rows are
  // added. Column 3 is sorted by number, so "-12 men" gives -12 and an empty text -1, while column
  // 4 has no sort and keeps 0. Rows are numbered separately for each column.
  gEngGuiData.sortRows.push_back({.window = 1, .column = 3, .mode = SortMode::Number});
  const EngGui& list = Build([] {
    for (const auto& [column, text] : {std::pair{3, u"-12 men"}, {3, u""}, {4, u"7"}}) {
      AddText(0, 0, text);
      SetElementSortKey(column, 0, kNextRow, 0);
    }
  });
  std::vector<std::pair<int, std::int64_t>> keys;
  for (const EngGuiElement& element : list.Elements()) keys.emplace_back(element.sortRow, element.sortKey);
  EXPECT_EQ(keys, (decltype(keys){{0, -12}, {1, -1}, {0, 0}}));
}

TEST(SortedArray, RanksByScoreWithANewRecordBeforeItsEquals) {
  SortedArray array{.capacity = 4};
  int arrival = 0;
  for (const std::uint32_t score : {5, 7, 6, 7}) EXPECT_TRUE(SortedInsert(array, {score, ++arrival}));
  // A full array refuses even the highest score instead of pushing out the lowest.
  EXPECT_FALSE(SortedInsert(array, {9}));
  std::vector<int> order;
  for (const SortedRecord& record : array.records) order.push_back(record.first);
  EXPECT_THAT(order, ElementsAre(4, 2, 3, 1));
}

}  // namespace
}  // namespace qv
