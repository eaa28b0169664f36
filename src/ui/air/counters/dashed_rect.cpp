#include "engine/gfx/draw.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/hex_screen_position.h"

namespace qv {

void DrawDashedRect(const Rect& rect, Color color, int width) {
  const Rect clip = MapClipRect();
  const auto thickness = static_cast<float>(width);
  DrawDashedLine(rect.left, rect.top, rect.right, rect.top, color, &clip, thickness);
  DrawDashedLine(rect.left, rect.bottom, rect.right, rect.bottom, color, &clip, thickness);
  DrawDashedLine(rect.left, rect.top, rect.left, rect.bottom, color, &clip, thickness);
  DrawDashedLine(rect.right, rect.top, rect.right, rect.bottom, color, &clip, thickness);
}

}  // namespace qv
