#include "engine/gfx/draw.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/hex_screen_position.h"

namespace qv {

namespace {

// The four edges on the box's outermost pixels: its right column and bottom row are the last inside it.
template <typename DrawEdge>
void DrawEdges(const Rect& rect, Color color, int width, DrawEdge edge) {
  const Rect clip = MapClipRect();
  const auto thickness = static_cast<float>(width);
  const int right = rect.right - 1;
  const int bottom = rect.bottom - 1;
  edge(rect.left, rect.top, right, rect.top, color, &clip, thickness);
  edge(rect.left, bottom, right, bottom, color, &clip, thickness);
  edge(rect.left, rect.top, rect.left, bottom, color, &clip, thickness);
  edge(right, rect.top, right, bottom, color, &clip, thickness);
}

}  // namespace

void DrawMapRectOutline(const Rect& rect, Color color, int width) { DrawEdges(rect, color, width, DrawLine); }

void DrawDashedRect(const Rect& rect, Color color, int width) { DrawEdges(rect, color, width, DrawDashedLine); }

}  // namespace qv
