/*
 * Draws on a black 200 by 120 headless screen and judges the result by the pixels read back. The
 * checks compare the box around everything that is not black, or count the pixels of one colour.
 * Tests that draw several variants clear the back buffer in between, since older drawing would
 * widen the box. Half-transparent red painted once over black gives 0x800000, so counting that
 * colour reveals gaps and double painting alike.
 */
#include "engine/gfx/draw.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/gfx/box_cache.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "support/headless_window.h"

namespace qv {
namespace {

constexpr Color kRed = 0xFFFF0000;

// Halves round away from zero: zoom 4000 is full size, so at 2000 a 3 becomes 1.5 and then 2. A
// zoom of 0 leaves the 7 as it is.
static_assert(ScaleByZoom(3, 2000) == 2 && ScaleByZoom(-3, 2000) == -2 && UnscaleByZoom(7, 0) == 7);

class Drawing : public testing::Test {
 protected:
  // The box around everything drawn.
  static Rect Painted() {
    // Starts inside out so that the first painted pixel sets every edge; an untouched screen gives
    // {200, 120, 0, 0}.
    Rect box{ScreenWidth(), ScreenHeight(), 0, 0};
    for (int y = 0; y < ScreenHeight(); ++y) {
      for (int x = 0; x < ScreenWidth(); ++x) {
        if (ScreenPixel(x, y) == kBlack) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
      }
    }
    return box;
  }

  HeadlessWindow window_{200, 120};
};

TEST_F(Drawing, ImageIsPlacedByOriginZoomMirrorAndClip) {
  FindImage(MakeSolidImage(5, 10, 6, kRed))->origin = {2, 1};
  const Rect clip{0, 0, 52, 52};
  const Rect insideOut{60, 0, 40, 100};
  struct Case {
    ImageTransform transform;
    const Rect* clip;
    Rect expected;
  };
  // The origin {2, 1} puts the corner of an image drawn at 50, 50 at 48, 49. Zoom 8000 doubles
  // size and origin, giving 46, 48 and 20 by 12 pixels, while scaleY = 1 keeps the vertical side
  // plain. Mirroring measures the origin from the right edge, so the image spans 42 to 52.
  for (const Case& c :
       {Case{{}, nullptr, {48, 49, 58, 55}}, Case{{}, &clip, {48, 49, 52, 52}},
        Case{{.zoom = 8000}, nullptr, {46, 48, 66, 60}}, Case{{.zoom = 8000, .scaleY = 1}, nullptr, {46, 49, 66, 55}},
        Case{{.mirror = true}, nullptr, {42, 49, 52, 55}}, Case{{}, &insideOut, {200, 120, 0, 0}}}) {
    ClearBackBuffer(kBlack);
    DrawImage(-5, 50, 50, c.clip, kWhite, c.transform);
    EXPECT_EQ(Painted(), c.expected);
  }
}

TEST_F(Drawing, FillIsNotBlended) {
  EXPECT_EQ(FillRect({-5, 10, 20, 500}, 0x00D6D6D6), (Rect{0, 10, 20, 120}));
  EXPECT_EQ(ScreenPixel(0, 10), 0x00D6D6D6U);
}

TEST_F(Drawing, LineKeepsItsPointsInsideTheClip) {
  const Rect clip{10, -5, 50, 5};
  EXPECT_FALSE(DrawLine(0, 20, 100, 20, kRed, &clip));
  EXPECT_TRUE(DrawLine(0, 0, 100, 0, kRed, &clip));
  EXPECT_EQ(Painted(), (Rect{10, 0, 50, 1}));
}

TEST_F(Drawing, DashesAreAsLongAsTheLineIsWide) {
  DrawDashedLine(0, 10, 19, 10, kRed);
  EXPECT_EQ(CountScreenPixels(ScreenRect(), kRed), 10);
  // Twelve rows at width 3 make four stretches, two drawn and two left open.
  DrawDashedLine(50, 0, 50, 11, kWhite, nullptr, 3);
  EXPECT_EQ(CountScreenPixels(ScreenRect(), kWhite), 2 * 3 * 3);
}

TEST_F(Drawing, TranslucentDiscIsEven) {
  // A disc this large would cover the whole screen, so the box below shows that it painted
  // nothing.
  DrawCircle(50, 50, 1061, kRed, nullptr, true);
  DrawCircle(50, 50, 10, 0x80FF0000, nullptr, true);
  EXPECT_EQ(Painted(), (Rect{40, 40, 61, 61}));
  EXPECT_EQ(CountScreenPixels(ScreenRect(), 0x800000) + CountScreenPixels(ScreenRect(), kBlack), 200 * 120);
}

TEST_F(Drawing, TargetImageTakesTheDrawingAtItsOrigin) {
  const int chunk = CreateTargetImage(10, 10);
  {
    // The origin {100, 100} falls on the image's top left pixel, so a fill up to x 103 leaves 3
    // columns, cut to the image's 10 rows. The block ends the redirection before the screen is
    // examined.
    const ScopedDrawTarget target(chunk, {100, 100});
    FillRect({0, 0, 103, 500}, kRed);
  }
  EXPECT_TRUE(Painted().IsEmpty());
  DrawImage(chunk, 20, 20);
  EXPECT_EQ(Painted(), (Rect{20, 20, 23, 30}));
}

TEST_F(Drawing, OverlayDrawsOnceAndOnlyWhileItLives) {
  struct Marker : EngDrawCallback_c {
    explicit Marker(std::string& trace, char mark) : trace(trace), mark(mark) { AddOverlayDrawer(*this); }
    void Draw() override { trace += mark; }
    std::string& trace;
    char mark;
  };
  std::string trace;
  auto first = std::make_unique<Marker>(trace, 'a');
  Marker second(trace, 'b');
  // Registering a drawer again must not make it run twice: the first run adds "ab", and the
  // second, after one drawer is destroyed, just "b".
  AddOverlayDrawer(*first);
  RunOverlayDrawers();
  first.reset();
  RunOverlayDrawers();
  EXPECT_EQ(trace, "abb");
}

TEST_F(Drawing, CalloutsTileLikeTheHexesOfTheMap) {
  for (const int width : {10, 20, 40, 50, 60}) {
    ClearBackBuffer(kBlack);
    BoxCache hexes(BoxKind::Callout);
    for (int row = -1; row * width < 200; ++row) {
      for (int column = -1; column * width < 200; ++column) {
        // Odd rows shift by half a width. Both loops start at -1 so that the hexes cut by the left
        // and top edges are there too.
        hexes.AddOverlayBatchItem(column * width + (row & 1) * width / 2, row * width, width, width, 0x80FF0000,
                                  nullptr);
      }
    }
    EXPECT_EQ(CountScreenPixels(ScreenRect(), 0x800000), 200 * 120) << width;
  }
}

// An inset shade is two pixels narrower and two lower than its hex: it lies a pixel or more inside the full shape on
// every side, the slanted ones as well as the upright ones, so that neighbouring shades are evenly apart.
TEST_F(Drawing, InsetCalloutsLieInsideTheirHexOnEverySide) {
  for (const int width : {10, 20, 50, 60}) {
    const auto drawn = [width](bool inset) {
      ClearBackBuffer(kBlack);
      BoxCache hexes(BoxKind::Callout);
      hexes.AddOverlayBatchItem(100 - width / 2, 60 - width / 2, width, width, kRed, nullptr, inset);
      std::vector<bool> covered(200 * 120);
      for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 200; ++x) covered[y * 200 + x] = ScreenPixel(x, y) != kBlack;
      }
      return std::pair{covered, Painted()};
    };
    const auto [full, fullBox] = drawn(false);
    const auto [inset, insetBox] = drawn(true);
    EXPECT_EQ(insetBox.left, fullBox.left + 1) << width;
    EXPECT_EQ(insetBox.right, fullBox.right - 1) << width;
    EXPECT_GE(insetBox.top, fullBox.top + 1) << width;
    EXPECT_LE(insetBox.bottom, fullBox.bottom - 1) << width;
    int outside = 0;
    for (int y = 1; y < 119; ++y) {
      for (int x = 1; x < 199; ++x) {
        // The four neighbours must belong to the full hex as well; the loops skip the screen's rim
        // to keep these indexes valid.
        const bool deepInside = full[y * 200 + x] && full[y * 200 + x - 1] && full[y * 200 + x + 1] &&
                                full[(y - 1) * 200 + x] && full[(y + 1) * 200 + x];
        if (inset[y * 200 + x] && !deepInside) ++outside;
      }
    }
    EXPECT_EQ(outside, 0) << width;
  }
}

TEST_F(Drawing, BoxKeepsTheHeightAndTintItWasFirstGiven) {
  BoxCache boxes(BoxKind::Plain);
  ASSERT_TRUE(boxes.GenerateBox(20, 10, kRed, true));
  // Height 50 and colour 0 are ignored, because the box already made for width 20 is used.
  boxes.AddOverlayBatchItem(0, 0, 20, 50, 0, nullptr);
  EXPECT_EQ(Painted(), (Rect{1, 1, 19, 9}));
  EXPECT_EQ(ScreenPixel(1, 1), kRed);
}

TEST_F(Drawing, CalloutLayersAreItsBorderAndTheRest) {
  BoxCache hexes(BoxKind::Callout);
  hexes.SetBoxBorder(40, 2);
  hexes.DrawBoxLayers(50, 50, 40, 40, kRed, kWhite, nullptr);
  EXPECT_EQ(CountScreenPixels({0, 70, 200, 71}, kRed), 4);
  EXPECT_EQ(CountScreenPixels({0, 70, 200, 71}, kWhite), 36);
}

TEST_F(Drawing, TextFillsTheBoxThatItMeasures) {
  // The widest line counts, and the CJK character and the tab add nothing, which leaves three H.
  EXPECT_EQ(TextWidth(u"H\nHH\u4E2D\tH"), 3 * CharWidth(u'H'));
  DrawGlyphText(20, 30, kRed, u"HHH\nH");
  const Rect box = Rect::FromSize(20, 30, TextWidth(u"HHH"), 2 * TextHeight());
  EXPECT_EQ(Painted().Intersection(box), Painted());
  EXPECT_GT(Painted().Width(), box.Width() - 4);
  EXPECT_GT(Painted().Height(), TextHeight());
}

TEST_F(Drawing, FontSelectionFollowsAliasesAndIgnoresUnknownIds) {
  const int large = AddGlyphFont(20, kFontBold, "No Such Typeface");
  SetFontId(large, 2);
  EXPECT_EQ(SelectFont(99), kNoFont);
  EXPECT_EQ(CurrentFontIndex(), 0);
  SetFontAlias(0, 2);
  EXPECT_EQ(SelectFont(HeadlessWindow::kFontId, false), 0);
  EXPECT_EQ(SelectFont(HeadlessWindow::kFontId), large);
  SetFontColor(kRed);
  RestoreFont();
  EXPECT_EQ(CurrentFontColor(), kWhite);
  // The aliases now form a loop from font 0 to the large font and back; selecting must end without
  // a font instead of going round.
  SetFontAlias(large, HeadlessWindow::kFontId);
  EXPECT_EQ(SelectFont(2), kNoFont);
}

}  // namespace
}  // namespace qv
