/*
 * Draws a colour picker for a given colour and converts between RGB and HSV. The colour is turned
 * into HSV once, and the figures, the hue bar and the shade square all draw from that one result.
 * The conversions work on fractions from 0 to 1 with the hue in degrees, and ColorOf brings them
 * back to channels of 0 to 255. Nothing here changes the picker's colour.
 */
#include "ui/widgets/color_picker.h"

#include <algorithm>

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/scoped_font.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr int kMargin = 15;
constexpr int kFullCircle = 360;
constexpr int kSteps = 100;

Color ColorOf(const HsvColor& hsv) {
  const RgbColor rgb = HsvToRgb(hsv);
  return Rgb(static_cast<int>(rgb.red * 255), static_cast<int>(rgb.green * 255), static_cast<int>(rgb.blue * 255));
}

// Cuts off rather than rounds, so a fraction just under a whole percent shows the lower one.
int Percent(double fraction) { return static_cast<int>(fraction * kSteps); }

void DrawFigures(Point corner, Color color, const HsvColor& hsv) {
  const ScopedFont restoreFont;
  SelectFont(FONT_SMALL);
  const auto draw = [corner](int row, std::u16string_view format, int value) {
    DrawTextClipped(corner.x, corner.y + row, nullptr, GC_MAIN_TEXT, format, value);
  };
  // The rows count from the picker's top edge. The swatch above ends at 15 + 70 = 85, which leaves
  // these clear of it.
  draw(105, u"R: %d", RedOf(color));
  draw(120, u"G: %d", GreenOf(color));
  draw(135, u"B: %d", BlueOf(color));
  draw(155, u"H: %d", static_cast<int>(hsv.hue));
  draw(170, u"S: %d%%", Percent(hsv.saturation));
  draw(185, u"V: %d%%", Percent(hsv.value));
}

void DrawHueBar(const ColorPicker& picker, double hue) {
  const int left = picker.x + picker.width + 10;
  const int right = left + 20;
  const auto yOf = [&](int degree) {
    // Spreads the circle over the height inside the margins. At a height of 390 each degree gets
    // its own row; in a lower picker neighbouring degrees share rows and the later one shows.
    return picker.y + kMargin + degree * (picker.height - 2 * kMargin) / kFullCircle;
  };
  for (int degree = 0; degree < kFullCircle; ++degree) {
    FillRect({left, yOf(degree), right, yOf(degree) + 1}, ColorOf({static_cast<double>(degree), 1, 1}));
  }
  const int y = yOf(static_cast<int>(hue));
  // A small triangle to the right of the bar, its tip touching the row of the present hue.
  DrawLine(right, y, right + 6, y - 4, kWhite);
  DrawLine(right, y, right + 6, y + 4, kWhite);
  DrawLine(right + 6, y - 4, right + 6, y + 4, kWhite);
}

void DrawShadeSquare(const ColorPicker& picker, const HsvColor& hsv) {
  // Whole pixels per percent: a width of 230 gives (230 - 30) / 100 = 2. Below 130 either way the
  // cells would have no size.
  const Size cell{(picker.width - 2 * kMargin) / kSteps, (picker.height - 2 * kMargin) / kSteps};
  const auto cellAt = [&](int saturation, int value) {
    return Rect::FromSize(picker.x + kMargin + saturation * cell.width,
                          picker.y + kMargin + (kSteps - value) * cell.height, cell.width, cell.height);
  };
  for (int value = 0; value <= kSteps; ++value) {
    for (int saturation = 0; saturation <= kSteps; ++saturation) {
      FillRect(cellAt(saturation, value), ColorOf({hsv.hue, 1.0 * saturation / kSteps, 1.0 * value / kSteps}));
    }
  }
  const Rect chosen = cellAt(Percent(hsv.saturation), Percent(hsv.value));
  // The circle is centred on the cell's top left corner, not on its middle.
  DrawCircle(chosen.left, chosen.top, 3, kWhite);
}

}  // namespace

HsvColor RgbToHsv(const RgbColor& rgb) {
  const double value = std::max({rgb.red, rgb.green, rgb.blue});
  const double spread = value - std::min({rgb.red, rgb.green, rgb.blue});
  // Greys have no hue and would divide by zero below. Black ends here too, so value is above 0 in
  // the last division.
  if (spread <= 0) return {0, 0, value};
  // The largest channel picks the third of the circle and the other two shift the hue within it.
  // Red 1, green 0.5, blue 0 gives 60 * 0.5 = 30. With green and blue swapped it gives -30, which
  // wraps to 330.
  const double hue = value == rgb.red     ? 60 * (rgb.green - rgb.blue) / spread
                     : value == rgb.green ? 120 + 60 * (rgb.blue - rgb.red) / spread
                                          : 240 + 60 * (rgb.red - rgb.green) / spread;
  return {hue < 0 ? hue + kFullCircle : hue, spread / value, value};
}

RgbColor HsvToRgb(const HsvColor& hsv) {
  // A hue of 360 or more is drawn as 0, which keeps the sector between 0 and 5 for hues that are
  // not negative.
  const double sixths = hsv.hue < kFullCircle ? hsv.hue / 60 : 0;
  const int sector = static_cast<int>(sixths);
  const double full = hsv.value;
  const double least = full * (1 - hsv.saturation);
  const double falling = full * (1 - hsv.saturation * (sixths - sector));
  // For hue 30 at full saturation and value, sixths is 0.5, the sector 0 and rising 1 - (1 - 0.5)
  // = 0.5, so the result is red 1, green 0.5, blue 0.
  const double rising = full * (1 - hsv.saturation * (1 - (sixths - sector)));
  switch (sector) {
    case 0: return {full, rising, least};
    case 1: return {falling, full, least};
    case 2: return {least, full, rising};
    case 3: return {least, falling, full};
    case 4: return {rising, least, full};
    default: return {full, least, falling};
  }
}

void SetColorPickerPosition(ColorPicker& picker, int x, int y) {
  // Keeps the sum of both coordinates odd: (10, 20) becomes (11, 20), while (10, 21) stays.
  picker.x = (x + y) % 2 == 0 ? x + 1 : x;
  picker.y = y;
}

void RunRgbColorPicker(const ColorPicker& picker) {
  // Made opaque in a copy, so the swatch ignores any transparency in the picker's colour.
  const Color color = SetColourAlpha(picker.color, 0xff);
  const HsvColor hsv = RgbToHsv({RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0});
  const int swatchLeft = picker.x + picker.width + 50;
  // The extra 140 pixels hold the hue bar, from 10 to 30 past the square with its marker up to 36,
  // and the swatch, from 50 to 120.
  DrawRectOutline(Rect::FromSize(picker.x, picker.y, picker.width + 140, picker.height), kWhite);
  FillRect(Rect::FromSize(swatchLeft, picker.y + kMargin, 70, 70), color);
  DrawFigures({swatchLeft, picker.y}, color, hsv);
  DrawHueBar(picker, hsv.hue);
  DrawShadeSquare(picker, hsv);
}

}  // namespace qv
