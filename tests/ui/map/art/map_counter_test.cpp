/*
 * Draws counter frames, shadows and a bare counter on a headless screen and checks them by
 * counting pixels of known colours. Plain one-colour images take the place of art, so each count
 * follows from the geometry alone.
 */
#include "ui/map/art/map_counter.h"

#include <gtest/gtest.h>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

constexpr Color kCorner = 0xFF00FF00;
constexpr Color kEdge = 0xFF0000FF;

// Corners are 8 by 8 and edges 25 long, more than the 7 pixels left between two corners, so the
// edges have to be clipped.
CounterFrame SolidFrame() {
  const int corner = MakeSolidImage(0, 8, 8, kCorner);
  const int across = MakeSolidImage(0, 25, 8, kEdge);
  const int down = MakeSolidImage(0, 8, 25, kEdge);
  return {corner, corner, corner, corner, across, across, down, down, kWhite};
}

// Gives the hooks the least they can do, so that only the base class's drawing shows.
struct PlainCounter : mapCounter_c {
  using mapCounter_c::mapCounter_c;
  void Draw() override {}
  void BuildHoverInfo() override {}
  bool OnClick() override { return false; }
  Side OwnerSide() const override { return 0; }
};

TEST(CounterFrames, FrameSurroundsTheRectangleAndNeedsItsEdges) {
  const HeadlessGui gui;
  CounterFrame frame = SolidFrame();
  DrawFrame(frame, {100, 100, 120, 120}, false);
  for (const Point corner : {Point{98, 98}, {113, 98}, {98, 113}, {113, 113}}) {
    EXPECT_EQ(CountScreenPixels(Rect::FromSize(corner.x, corner.y + 1, 8, 7), kCorner), 56);
  }
  // The frame covers 98 to 121, a square of 23, and the 7 by 7 hole between the corners stays
  // black.
  EXPECT_EQ(CountScreenPixels({90, 90, 130, 130}, kBlack), 40 * 40 - 23 * 23 + 7 * 7);

  // One missing edge picture suppresses the whole frame, not just that edge.
  frame.left = 0;
  DrawFrame(frame, {200, 100, 220, 120}, false);
  EXPECT_EQ(CountScreenPixels({190, 90, 230, 130}, kBlack), 40 * 40);
}

TEST(CounterFrames, ShadowHasOnlyItsLowerAndRightHalf) {
  const HeadlessGui gui;
  DrawFrameShadow(SolidFrame(), {100, 100, 120, 120}, 0);
  EXPECT_EQ(CountScreenPixels({100, 101, 115, 116}, kBlack), 15 * 15);
  // The shadow is the same square of 23 without its upper left 15 by 15, which leaves a band 8
  // wide.
  EXPECT_EQ(CountScreenPixels({90, 90, 130, 130}, kBlack), 40 * 40 - 23 * 23 + 15 * 15);
  EXPECT_EQ(ScreenPixel(122, 123), kCorner);
}

TEST(MapCounter, BrightensAndGrowsUnderTheMouseUnlessInactive) {
  const HeadlessGui gui;
  PlainCounter counter({100, 100, 160, 140}, Rgb(100, 200, 250), u"VIII", kWhite, 0, 0);
  gInput.pointer = {110, 110};
  counter.DrawTwoToneBackground(20);
  // Hovering adds a tenth, so 250 would be 275 and stops at 255. The lower part is 30 % of the
  // brightened colour: 110 gives 33.
  EXPECT_EQ(ScreenPixel(100, 119), Rgb(110, 220, 255));
  EXPECT_EQ(ScreenPixel(100, 120), Rgb(33, 66, 76));
  counter.DrawHoverFrame();
  EXPECT_EQ(counter.rect, (Rect{98, 98, 160, 140}));

  counter.inactive = true;
  counter.DrawHoverFrame();
  EXPECT_EQ(counter.rect.left, 98);
  gInput.pointer = {};
  counter.DrawText();
  EXPECT_EQ(counter.textColor, 0x66333333);
}

}  // namespace
}  // namespace qv
