/*
 * Draws onto small textures in memory and compares single pixels with colours worked out by hand.
 * The cases cover blending, scaling, rotation and copying, at the places where neighbouring
 * pixels, a reused scaled picture or an overlap could spoil the result.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qv::platform {
namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kBlue = 0xFF0000FF;

Texture Solid(int width, int height, Color color) {
  Texture texture(width, height);
  Canvas(texture, Canvas::Surface::Translucent).Fill(texture.Bounds(), color);
  return texture;
}

// A row of 7 has one group of four, checked at pixel 0, and a rest of three, checked at pixel 6.
// In the first case alpha 0x33 is a fifth: red 255 / 5 = 0x33 and blue 255 * 4 / 5 = 0xCC. In the
// last the alphas join to 0xC0, and the colours are divided by that, giving 0xAA and 0x55.
TEST(Canvas, BlendsAlikeInWholeQuadsAndInTheRestOfARow) {
  struct Case {
    Canvas::Surface surface;
    Color below, above, tint, expected;
  };
  for (const Case& c : {
           Case{Canvas::Surface::Opaque, kBlue, 0x33FF0000, kWhite, 0xFF3300CC},
           Case{Canvas::Surface::Opaque, kBlack, kWhite, 0x80FF0000, 0xFF800000},
           Case{Canvas::Surface::Opaque, kBlue, 0x00FFFFFF, kWhite, kBlue},
           Case{Canvas::Surface::Translucent, kTransparent, 0x33FF0000, kWhite, 0x33FF0000},
           Case{Canvas::Surface::Translucent, 0x800000FF, 0x80FF0000, kWhite, 0xC0AA0055},
       }) {
    Texture target = Solid(7, 1, c.below);
    Canvas(target, c.surface).DrawSprite(Solid(7, 1, c.above), {0, 0, 7, 1}, Point{}, c.tint);
    EXPECT_EQ(target.Pixel(0, 0), c.expected);
    EXPECT_EQ(target.Pixel(6, 0), c.expected);
  }
}

TEST(Canvas, ScalingTakesNoColourFromNeighbouringCellsOrTransparentPixels) {
  Texture sheet = Solid(3, 1, kBlue);
  sheet.SetPixel(0, 0, kRed);
  sheet.SetPixel(1, 0, kTransparent);
  EXPECT_EQ(sheet.Scaled({2, 0, 3, 1}, {4, 4}, false).Pixel(0, 0), kBlue);
  // Alpha is the mean of 255 and 0, but the colour is weighted by alpha, so the red is not
  // darkened.
  EXPECT_EQ(sheet.Scaled({0, 0, 2, 1}, {1, 1}, false).Pixel(0, 0), 0x80FF0000);
}

TEST(Canvas, ScaledSpriteFollowsAChangeOfItsTexture) {
  Texture sprite = Solid(2, 2, kRed);
  Texture target(4, 4);
  Canvas canvas(target, Canvas::Surface::Opaque);
  canvas.DrawSprite(sprite, sprite.Bounds(), {.scaleX = 2, .scaleY = 2}, kWhite);
  sprite.SetPixel(1, 1, kBlue);
  // The same sprite at the same scale again: a scaled copy kept from the first draw would still
  // show red at (3, 3).
  canvas.DrawSprite(sprite, sprite.Bounds(), {.scaleX = 2, .scaleY = 2}, kWhite);
  EXPECT_EQ(target.Pixel(3, 3), kBlue);
}

TEST(Canvas, QuarterTurnTakesTheTopLeftPixelToTheTopRight) {
  Texture sprite = Solid(4, 4, kBlue);
  sprite.SetPixel(0, 0, kRed);
  Texture target(4, 4);
  Canvas(target, Canvas::Surface::Opaque)
      .DrawSprite(sprite, sprite.Bounds(), {.rotation = std::numbers::pi_v<float> / 2, .pivot = {2, 2}}, kWhite);
  EXPECT_EQ(target.Pixel(3, 0), kRed);
  EXPECT_EQ(target.Pixel(0, 0), kBlue);
}

TEST(Canvas, CopyWithinOneTextureSurvivesTheOverlap) {
  Texture texture = Solid(1, 3, kBlue);
  texture.SetPixel(0, 0, kRed);
  // Copying downwards row by row in place would carry the red on into row 2.
  Canvas(texture, Canvas::Surface::Opaque).Copy(texture, texture.Bounds(), {0, 1});
  EXPECT_EQ(texture.Pixel(0, 1), kRed);
  EXPECT_EQ(texture.Pixel(0, 2), kBlue);
}

}  // namespace
}  // namespace qv::platform
