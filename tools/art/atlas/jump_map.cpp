/*
 * Draws the overview map at one canvas pixel to a hex, then shrinks it so that each pixel of the
 * picture covers two by two hexes. Sea is laid first, land over it and the larger rivers last. Two
 * red lines, as long as the picture is high and wide, are saved beside it.
 */
#include "art/atlas/atlas.h"
#include "art/content.h"
#include "art/families.h"
#include "art/output.h"

namespace qv::art {
namespace {

// Paler than the map itself: the game marks each unit on it with a single pixel.
Colour OverviewColour(std::string_view terrain) {
  constexpr std::pair<std::string_view, std::string_view> kTones[] = {
      {"ROUGH", "rough"},   {"MOUNTAIN", "mountain"}, {"IMPASSABLE", "mountain"},
      {"SWAMP", "swamp"},   {"WOODS", "woods"},       {"FOREST", "forest"},
      {"TUNDRA", "tundra"}, {"SAND", "desert"},       {"DESERT", "desert"}};
  for (const auto& [name, tone] : kTones) {
    if (name == terrain) return Mix(Tone(tone), Tone("land"), 0.35);
  }
  // Any terrain without a tone above, towns included, counts as open land.
  return Tone("land");
}

void SaveRedLine(int width, int height, std::string_view name) {
  Canvas line(width, height);
  Save(line.Clear(Tone("counter.routed")), name);
}

}  // namespace

void DrawJumpMap() {
  constexpr int kWidth = 189;
  constexpr int kHeight = 177;
  constexpr int kHexesPerPixel = 2;
  const Atlas& atlas = TheAtlas();
  Canvas hexes(kWidth * kHexesPerPixel, kHeight * kHexesPerPixel);
  hexes.Clear(Tone("sea.overview"));
  for (int y = 0; y < atlas.Rows(); ++y) {
    for (int x = 0; x < atlas.Columns(); ++x) {
      if (atlas.IsLand({x, y})) hexes.Rect({1.0 * x, 1.0 * y, 1, 1}).Fill(OverviewColour(atlas.TerrainOf({x, y})));
    }
  }
  // Odd rows lie half a hex to the right in the atlas but not in these squares, so a quarter
  // splits the difference: hex centres land at x + 0.25 or x + 0.75, about the square's middle at
  // x + 0.5.
  hexes.At({0.25, 0.5}, 1.0 / kHexPitch, [&] {
    for (const auto& [river, course] : atlas.rivers) {
      if (river != River::Minor) hexes.Polyline(course);
    }
    // One stroke for all the courses, so the faded colour does not darken where rivers meet.
    hexes.Stroke(Faded(Tone("river"), 0.7), kHexPitch * 0.9);
  });
  Canvas map(kWidth, kHeight);
  Save(map.DrawScaled(hexes, map.Bounds()), "JumpMapVZK.tga");
  SaveRedLine(1, kHeight, "vert_red_line.bmp");
  SaveRedLine(kWidth, 1, "hor_red_line.bmp");
}

}  // namespace qv::art
