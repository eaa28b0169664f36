#include "ui/widgets/outline.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/window.h"

namespace qv {

void DrawRectOutline(const Rect& rect, Color color, int width) {
  const Rect screen = ScreenRect();
  const auto thickness = static_cast<float>(width);
  const int overhang = width / 2;
  for (const int y : {rect.top, rect.bottom}) {
    DrawLine(rect.left - overhang, y, rect.right + overhang, y, color, &screen, thickness);
  }
  for (const int x : {rect.left, rect.right}) DrawLine(x, rect.top, x, rect.bottom, color, &screen, thickness);
}

}  // namespace qv
