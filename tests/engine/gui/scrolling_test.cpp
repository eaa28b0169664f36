#include <gtest/gtest.h>

#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/scroll_bars.h"
#include "platform/clock.h"
#include "support/gui_driver.h"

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

}  // namespace
}  // namespace qv
