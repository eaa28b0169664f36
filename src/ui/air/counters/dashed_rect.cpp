#include <algorithm>

#include "engine/gfx/draw.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/map/hex_screen_position.h"

namespace qv {

void DrawDashedRect(const Rect& rect, Color color, int width) {
  constexpr int kDash = 8;
  const Rect clip = MapClipRect();
  const auto dashes = [&](int x1, int y1, int x2, int y2) {
    const bool across = y1 == y2;
    const int length = across ? x2 - x1 : y2 - y1;
    for (int from = 0; from < length; from += 2 * kDash) {
      const int to = std::min(from + kDash, length);
      if (across) {
        DrawLine(x1 + from, y1, x1 + to, y1, color, &clip, static_cast<float>(width));
      } else {
        DrawLine(x1, y1 + from, x1, y1 + to, color, &clip, static_cast<float>(width));
      }
    }
  };
  dashes(rect.left, rect.top, rect.right, rect.top);
  dashes(rect.left, rect.bottom, rect.right, rect.bottom);
  dashes(rect.left, rect.top, rect.left, rect.bottom);
  dashes(rect.right, rect.top, rect.right, rect.bottom);
}

}  // namespace qv
