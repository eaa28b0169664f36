#include "engine/gfx/draw.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/hex_screen_position.h"

namespace qv {

void DrawRectOutline(const Rect& rect, Color color, int width, bool dashed) {
  const Rect clip = MapClipRect();
  const auto thickness = static_cast<float>(width);
  const auto edge = dashed ? DrawDashedLine : DrawLine;
  edge(rect.left, rect.top, rect.right, rect.top, color, &clip, thickness);
  edge(rect.left, rect.bottom, rect.right, rect.bottom, color, &clip, thickness);
  edge(rect.left, rect.top, rect.left, rect.bottom, color, &clip, thickness);
  edge(rect.right, rect.top, rect.right, rect.bottom, color, &clip, thickness);
}

void DrawDashedRect(const Rect& rect, Color color, int width) { DrawRectOutline(rect, color, width, true); }

}  // namespace qv
