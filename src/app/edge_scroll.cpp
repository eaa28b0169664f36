/*
 * Scrolls the map while the pointer rests on or beyond an edge. ScrollMapAtEdge picks the area and
 * reach for the screen mode, turns the direction into a step in pixels and asks for a redraw only
 * if the map moved.
 */
#include "app/edge_scroll.h"

#include <climits>

#include "engine/hex_grid.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "platform/window.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_scroll.h"
#include "ui/map/zoom.h"
#include "ui/shell/app_state.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kWindowedReach = 80;

// With a scroll step of 5 and cells of 60 pixels this gives 2 * 5 * 60 / 10 = 60, or 120 when
// zoomed out below the natural zoom. The product is formed in 64 bits, so it cannot overflow
// before the division.
int StepLength(int cellSize) {
  const auto length = static_cast<int>(2 * std::int64_t{gPreferences.scrollStep} * cellSize / 10);
  return gMapGrid.zoom < kNaturalZoom ? 2 * length : length;
}

}  // namespace

// The sides are tested before bottom and top, so a corner scrolls sideways. With a reach of 80, a
// pointer 79 pixels outside still counts and one 80 pixels outside does not.
Point EdgeScrollDirection(Point pointer, const Rect& area, int reach) {
  if (pointer.x <= area.left && area.left - pointer.x < reach) return {-1, 0};
  if (pointer.x >= area.right - 1 && pointer.x - area.right < reach) return {1, 0};
  if (pointer.y >= area.bottom - 1 && pointer.y - area.bottom < reach) return {0, 1};
  if (pointer.y <= area.top && area.top - pointer.y < reach) return {0, -1};
  return {};
}

void ScrollMapAtEdge() {
  const Point pointer = platform::GlobalPointerPosition();
  if (gPreferences.scrollStep < 1) CalibrateMapScroll();

  const Point direction = gFullScreen ? EdgeScrollDirection(pointer, platform::DesktopRect(), INT_MAX)
                                      : EdgeScrollDirection(pointer, platform::WindowClientRect(), kWindowedReach);
  const int dx = direction.x * StepLength(gFullScreen ? gMapGrid.cellWidth : HexPixels());
  const int dy = direction.y * StepLength(gFullScreen ? gMapGrid.cellHeight : HexPixels());
  if (ScrollMapStep(dx, dy)) {
    gMapPopupOpen = false;
    gRedrawPending = true;
  }
}

}  // namespace qv
