#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/panels.h"
#include "engine/gui/scroll_bars.h"
#include "platform/clock.h"
#include "support/gui_driver.h"
#include "support/headless_window.h"

namespace qv {
namespace {

// 2,000 pixels of rows in an area 234 high, whose bar has a range of 200 from y 117 at x 283 to 300.
class Scrolling : public testing::Test {
 protected:
  Scrolling() {
    const int row = MakeSolidImage(1, 50, 20, kWhite);
    OpenPanel('a', [this, row] {
      for (int i = 0; i < 100; ++i) AddScrollImage(row, 0, 100 + 20 * i).WithId(i + 1);
      SetScrollArea(kScrollVertical, 0, 100, 300, 100 + areaHeight_, scrollToId_);
    });
  }
  static EngGui& List() { return *FindPanel('a')->elements; }
  static int Offset() { return List().vertical.offset; }

  HeadlessGui gui_;
  int areaHeight_ = 234;
  int scrollToId_ = 0;
};

TEST_F(Scrolling, WheelMoves200PixelsANotchAndTheOffsetOutlastsClosing) {
  platform::ScriptWheel({100, 500}, -1);
  for (int notches : {-1, -1, -1, 1}) platform::ScriptWheel({100, 200}, notches);
  RunInputScript();
  EXPECT_EQ(Offset(), 400);
  ClosePanel('a');
  OpenPanel('a');
  EXPECT_EQ(Offset(), 400);
  InvalidateWindow('a');
  EXPECT_EQ(Offset(), 400);
}

TEST_F(Scrolling, BarJumpsDragsAndSteps) {
  platform::ScriptButtonDown({290, 137});
  platform::ScriptAction([] { EXPECT_EQ(Offset(), 200); });
  platform::ScriptPointerMove({290, 187});
  platform::ScriptButtonUp({290, 187});
  platform::ScriptPointerMove({290, 250});
  RunInputScript();
  EXPECT_EQ(Offset(), 700);

  platform::ScriptKey(platform::Key::Up);
  platform::ScriptWait(1000);
  RunInputScript();
  EXPECT_EQ(Offset(), 500);

  platform::ScriptButtonDown({290, 330});
  platform::ScriptWait(2000);
  RunInputScript();
  EXPECT_EQ(Offset(), 2000 - 234);
}

TEST_F(Scrolling, BarWithoutRangeDoesNotDivideByZero) {
  areaHeight_ = 34;
  InvalidateWindow('a');
  List().vertical.dragAnchor = 110;
  gInput.leftHeld = true;
  EXPECT_FALSE(ScrollByInput(List(), {290, 120}));
}

TEST_F(Scrolling, SnapsToTheStepInTheDirectionOfTravel) {
  List().vertical.style.step = 20;
  for (const auto& [dy, expected] : {std::pair{1, 40}, {-1, 20}, {0, 40}}) {
    List().vertical.offset = 35;
    List().Scroll(0, dy);
    EXPECT_EQ(Offset(), expected) << dy;
  }
}

TEST_F(Scrolling, ScrollAreaCentresTheNamedElement) {
  scrollToId_ = 51;
  InvalidateWindow('a');
  EXPECT_EQ(Offset(), 1000 - 117);
}

TEST_F(Scrolling, LinkedListsShareOffsetAndBar) {
  EngGui follower;
  follower.Reset(List().window, {300, 100, 400, 334});
  follower.SetScrollBars(kScrollVertical);
  LinkScroll(follower, List(), kScrollVertical);
  follower.Scroll(0, 300);
  EXPECT_EQ(Offset(), 300);
  EXPECT_EQ(follower.vertical.offset, 300);
  EXPECT_FALSE(follower.ShowsBar(kScrollVertical));
}

TEST_F(Scrolling, BarStaysWideForASecondAfterThePointerLeaves) {
  gInput.pointer = {283 - 19, 200};
  EXPECT_FALSE(HoverLeaveDelay(List(), kScrollVertical));
  gInput.pointer = {283 - 21, 200};
  platform::SleepMs(1000);
  EXPECT_FALSE(HoverLeaveDelay(List(), kScrollVertical));
  platform::SleepMs(1);
  EXPECT_TRUE(HoverLeaveDelay(List(), kScrollVertical));
}

// A text that its scroll area would cut shows only once scrolling brings it in whole; where the area cannot scroll
// that way, or the text is longer than the area, it is cut as before.
TEST(ScrolledText, ShowsOnlyWhereItFitsWholeAlongADirectionThatScrolls) {
  struct Case {
    ScrollAxes bars;
    Point at;
    std::u16string_view text;
    bool drawn;
  };
  const Rect area{0, 0, 200, 100};
  const Case cases[] = {
      {kScrollVertical, {10, 90}, u"Foot", false},
      {kScrollVertical, {10, 40}, u"Middle", true},
      {kScrollNone, {10, 90}, u"Foot", true},
      {kScrollHorizontal, {10, 90}, u"Foot", true},
      {kScrollHorizontal, {170, 40}, u"Edge", false},
      {kScrollVertical, {170, 40}, u"Edge", true},
      {kScrollHorizontal, {10, 40}, std::u16string_view(u"Wider than the whole area of the list"), true},
  };
  for (const Case& test : cases) {
    const HeadlessGui gui(300, 300);
    EngGui list;
    OpenPanel('a', [&] {
      const ScopedElementList target(list);
      AddScrollText(test.at.x, test.at.y, test.text);
      AddScrollText(0, 400, u"Far");
      AddScrollText(400, 0, u"Far");
      SetScrollArea(test.bars, area.left, area.top, area.right, area.bottom);
    });
    list.Draw();
    // Clear of the bars along the right and the foot.
    const Rect rows{area.left, area.top, area.right - 20, area.bottom};
    const int inked = rows.Width() * rows.Height() - CountScreenPixels(rows, kBlack);
    EXPECT_EQ(inked > 0, test.drawn) << static_cast<int>(test.bars) << " at " << test.at.x << "," << test.at.y;
  }
}

TEST(ScrolledText, ScrollingBringsTheCutTextInWhole) {
  const HeadlessGui gui(300, 300);
  EngGui list;
  OpenPanel('a', [&] {
    const ScopedElementList target(list);
    AddScrollText(10, 90, u"Foot");
    SetScrollArea(kScrollVertical, 0, 0, 200, 100);
  });
  list.Scroll(0, 200);
  EXPECT_EQ(list.vertical.offset, list.vertical.content - 100);
  list.Draw();
  EXPECT_LT(CountScreenPixels({0, 0, 180, 100}, kBlack), 180 * 100);
}

// A row's icons go with its texts; a picture longer than the area is cut, or it could never be seen whole.
TEST(ScrolledText, AnImageButtonOrAPictureAtTheEdgeIsLeftOutUnlessLongerThanTheArea) {
  const HeadlessGui gui(300, 300);
  const int red = MakeSolidImage(1, 20, 10, 0xFFFF0000);
  const int green = MakeSolidImage(2, 20, 10, 0xFF00FF00);
  const int blue = MakeSolidImage(3, 250, 10, 0xFF0000FF);
  EngGui list;
  OpenPanel('a', [&] {
    const ScopedElementList target(list);
    AddScrollImageButton(
        red, 7, [] {}, 190, 20);
    AddScrollImage(green, 190, 40);
    AddScrollImage(blue, 0, 60);
    AddScrollText(400, 0, u"Far");
    SetScrollArea(kScrollHorizontal, 0, 0, 200, 100);
  });
  list.Draw();
  EXPECT_EQ(CountScreenPixels({0, 0, 300, 300}, 0xFFFF0000), 0);
  EXPECT_EQ(CountScreenPixels({0, 0, 300, 300}, 0xFF00FF00), 0);
  EXPECT_EQ(CountScreenPixels({0, 0, 300, 300}, 0xFF0000FF), 200 * 10);
  list.Scroll(20, 0);
  list.Draw();
  EXPECT_EQ(CountScreenPixels({0, 0, 300, 300}, 0xFF00FF00), 20 * 10);
}

// A map symbol is a small picture amid the transparent cell of its hex; only what shows of it can be cut.
TEST(ScrolledText, APictureIsLeftOutOnlyWhenAnEdgeWouldCutWhatShowsOfIt) {
  const HeadlessGui gui(300, 300);
  const int symbol = CreateBlankTexture(20, 40, 1);
  {
    const ScopedDrawTarget target(symbol);
    FillRect({0, 13, 20, 27}, 0xFF00FF00);
  }
  EngGui list;
  OpenPanel('a', [&] {
    const ScopedElementList target(list);
    AddScrollImage(symbol, 10, 0);
    AddScrollImage(symbol, 40, 86);
    AddScrollImage(symbol, 70, 90);
    SetScrollArea(kScrollVertical, 0, 0, 200, 100);
  });
  list.Draw();
  EXPECT_EQ(CountScreenPixels({0, 0, 40, 300}, 0xFF00FF00), 20 * 14) << "at the head";
  EXPECT_EQ(CountScreenPixels({40, 0, 70, 300}, 0xFF00FF00), 20 * 14) << "at the foot";
  EXPECT_EQ(CountScreenPixels({70, 0, 300, 300}, 0xFF00FF00), 0) << "cut by the foot";
}

// A list of 100 px with a row at its head, banded green, and one `footInset` half-lines above its foot, banded
// blue. Each row stacks its texts one line apart, with a band `bandLines` lines thick centred on them and tied to
// every one of them.
class BandedRows {
 public:
  static constexpr Color kHeadBand = 0xFF00FF00;
  static constexpr Color kFootBand = 0xFF0000FF;

  BandedRows(std::initializer_list<std::u16string_view> texts, int bandLines, int footInset) {
    OpenPanel('a', [&] {
      const ScopedElementList target(list_);
      h = TextHeight();
      const int lines = static_cast<int>(texts.size());
      const auto row = [&](int y, Color color) {
        const int centre = y + lines * h / 2;
        const ElementRef band = AddLineEx(0, centre, 150, centre, color, bandLines * h, kPlaceScrolled);
        int line = y;
        for (const std::u16string_view text : texts) {
          band.BandOf(AddScrollText(10, line, text));
          line += h;
        }
      };
      row(kArea.top, kHeadBand);
      row(kArea.bottom - footInset * h / 2, kFootBand);
      AddScrollText(0, 400, u"Far");
      SetScrollArea(kScrollVertical, kArea.left, kArea.top, kArea.right, kArea.bottom);
    });
  }

  // Draws the list afresh: whether the band of that colour shows, drawn nowhere outside the list's area.
  bool Drawn(Color color) {
    FillRect(kScreen, kBlack);
    list_.Draw();
    EXPECT_EQ(CountScreenPixels(kScreen, color), CountScreenPixels(kArea, color)) << "clipped to the area";
    return CountScreenPixels(kArea, color) > 0;
  }

  void ScrollTo(int y) { list_.ScrollTo(kScrollVertical, y); }

  int h = 0;  // a line's height

 private:
  static constexpr Rect kScreen{0, 0, 300, 300};
  static constexpr Rect kArea{0, 50, 200, 150};
  const HeadlessGui gui_{300, 300};
  EngGui list_;
};

// A row's band, taller than its text like a class heading's, goes with the text up and down: left out where an edge
// would cut the text, though part of the band would fit, and drawn clipped behind a row shown whole, though the band
// itself reaches past the edge.
TEST(ScrolledText, ARowBandIsDrawnExactlyWhenItsRowTextIs) {
  BandedRows rows({u"Row"}, 3, 1);
  EXPECT_TRUE(rows.Drawn(BandedRows::kHeadBand)) << "a whole row at the head";
  EXPECT_FALSE(rows.Drawn(BandedRows::kFootBand)) << "its text cut by the foot";

  rows.ScrollTo(rows.h);
  EXPECT_FALSE(rows.Drawn(BandedRows::kHeadBand)) << "its text cut by the head";
  EXPECT_TRUE(rows.Drawn(BandedRows::kFootBand)) << "a whole row at the foot";
}

// A band behind a row of two lines goes with a text of each: it stays behind the line that shows while the head or
// the foot cuts the other, and is left out only once both are.
TEST(ScrolledText, ABandBehindTwoLinesShowsWhileEitherLineDoes) {
  BandedRows rows({u"Name", u"Details"}, 2, 3);
  EXPECT_TRUE(rows.Drawn(BandedRows::kFootBand)) << "behind the first line, the second cut by the foot";
  rows.ScrollTo(rows.h / 2);
  EXPECT_TRUE(rows.Drawn(BandedRows::kHeadBand)) << "behind the second line, the first cut by the head";
  rows.ScrollTo(rows.h + rows.h / 2);
  EXPECT_FALSE(rows.Drawn(BandedRows::kHeadBand)) << "both lines cut or gone";
}

TEST(ScrolledText, ALeftOutButtonTakesNoClickUntilScrolledInWhole) {
  const HeadlessGui gui(300, 300);
  OpenPanel('a', [] {
    AddScrollTextButton(
        7, [] {}, 10, 95, u"Foot");
    SetScrollArea(kScrollVertical, 0, 0, 200, 100);
  });
  EngGui& list = *FindPanel('a')->elements;
  EXPECT_FALSE(ElementHitTest(20, 97));
  list.Scroll(0, 50);
  EXPECT_EQ(ElementHitTest(20, 97 - list.vertical.offset).id, 7);
}

// A row of several lines: where the area's edge would cut one of its lines, the lines that would fit go too.
TEST(ScrolledText, ARowKeptTogetherIsShownAndClickedWholeOrNotAtAll) {
  const HeadlessGui gui(300, 300);
  OpenPanel('a', [] {
    AddScrollText(10, 10, u"Head");
    const int row = CurrentElementList()->Count();
    AddScrollTextButton(
        7, [] {}, 10, 50, u"Title");
    AddScrollText(10, 90, u"Foot");
    CurrentElementList()->KeepTogether(row);
    AddScrollText(0, 400, u"Far");
    SetScrollArea(kScrollVertical, 0, 0, 200, 100);
  });
  EngGui& list = *FindPanel('a')->elements;
  const auto inked = [](const Rect& band) { return band.Width() * band.Height() - CountScreenPixels(band, kBlack); };
  list.Draw();
  EXPECT_GT(inked({0, 0, 180, 40}), 0);
  EXPECT_EQ(inked({0, 45, 180, 75}), 0);
  EXPECT_FALSE(ElementHitTest(20, 55));

  list.Scroll(0, 50);
  const int shift = list.vertical.offset;
  EXPECT_EQ(ElementHitTest(20, 55 - shift).id, 7);
  list.Draw();
  EXPECT_GT(inked({0, 85 - shift, 180, 115 - shift}), 0);
}

}  // namespace
}  // namespace qv
