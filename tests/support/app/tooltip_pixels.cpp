/*
 * Finds the pixels a tooltip changes by drawing the same area without and with it, and later
 * counts how many still differ from the plain picture.
 */
#include "support/tooltip_pixels.h"

#include <algorithm>

#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "ui/shell/app_state.h"

namespace qv {
namespace {

std::vector<Color> Picture(const Rect& area, bool tooltipDue) {
  gTooltipDue = tooltipDue;
  RedrawAllWindows();
  std::vector<Color> pixels;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) pixels.push_back(ScreenPixel(x, y));
  }
  return pixels;
}

}  // namespace

TooltipPixels::TooltipPixels(const Rect& area) {
  const std::vector<Color> plain = Picture(area, false);
  // Taken second, so the tooltip is left on the screen.
  const std::vector<Color> withTooltip = Picture(area, true);
  for (std::size_t pixel = 0; pixel < plain.size(); ++pixel) {
    if (withTooltip[pixel] == plain[pixel]) continue;
    const int offset = static_cast<int>(pixel);
    // Turns the row-by-row index back into a place: in an area 10 wide, 23 is column 3 of row 2.
    covered_.push_back({{area.left + offset % area.Width(), area.top + offset / area.Width()}, plain[pixel]});
  }
}

int TooltipPixels::Left() const {
  return static_cast<int>(std::ranges::count_if(
      covered_, [](const Pixel& pixel) { return ScreenPixel(pixel.at.x, pixel.at.y) != pixel.plain; }));
}

}  // namespace qv
