/*
 * Draws unfilled shapes as runs of straight lines, each cut to a clip rectangle.
 */
#include "ui/widgets/outline.h"

#include <cmath>
#include <numbers>

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"

namespace qv {

void DrawRectOutline(const Rect& rect, Color color, int width) {
  const Rect screen = ScreenRect();
  const auto thickness = static_cast<float>(width);
  // Lengthens the horizontal lines by half the thickness at both ends, which fills the corners: 2
  // pixels for a width of 4.
  const int overhang = width / 2;
  for (const int y : {rect.top, rect.bottom}) {
    DrawLine(rect.left - overhang, y, rect.right + overhang, y, color, &screen, thickness);
  }
  for (const int x : {rect.left, rect.right}) DrawLine(x, rect.top, x, rect.bottom, color, &screen, thickness);
}

void DrawEllipse(Point centre, int radiusX, int radiusY, Color color, const Rect& clip) {
  constexpr int kSegments = 120;
  Point from{centre.x, centre.y - radiusY};
  for (int index = 1; index <= kSegments; ++index) {
    // The remainder turns the last index, 120, into angle 0, so the final segment ends exactly
    // where the first began, at the top.
    const double angle = 2 * std::numbers::pi * (index % kSegments) / kSegments;
    const Point to{centre.x + static_cast<int>(std::sin(angle) * radiusX),
                   centre.y - static_cast<int>(std::cos(angle) * radiusY)};
    DrawLine(from.x, from.y, to.x, to.y, color, &clip, 2);
    from = to;
  }
}

}  // namespace qv
