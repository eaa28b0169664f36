#include "ui/map/hex_screen_position.h"

#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "game/window_keys.h"
#include "ui/map/zoom.h"

namespace qv {

namespace {

constexpr int kMapUnitsPerHex = 50;

}  // namespace

Point MapOrigin() {
  const Rect window = GetWindowGeometry(FindWindowIndex(kWindowMap));
  return {window.left, window.top};
}

Rect MapClipRect() { return GetWindowClipRect(FindWindowIndex(kWindowMap)); }

Point HexCorner(Hex hex) {
  const int level = ZoomLevel();
  const int rowShift = hex.y % 2 == 1 ? kMapUnitsPerHex / 2 : 0;
  const int x = hex.x * kMapUnitsPerHex - gMapGrid.scrollX + rowShift;
  const int y = hex.y * kMapUnitsPerHex - gMapGrid.scrollY;
  return {x * HexPixels() / kMapUnitsPerHex - (level <= 2 ? 11 : 12) * level, y * HexPixels() / kMapUnitsPerHex};
}

std::optional<Point> HexToScreenPos(Hex hex) { return HexCorner(hex); }

Point HexMarkerPos(Hex hex) {
  const Point corner = HexCorner(hex);
  return {corner.x + 2 * ZoomLevel() - 1, corner.y + ZoomLevel()};
}

Point HexCounterPos(Hex hex) {
  const Point corner = HexCorner(hex);
  return {corner.x + 3 * ZoomLevel() - 2, corner.y + 3 * ZoomLevel() - 3};
}

}  // namespace qv
