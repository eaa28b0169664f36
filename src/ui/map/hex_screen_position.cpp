#include "ui/map/hex_screen_position.h"

#include <algorithm>

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/window_keys.h"
#include "ui/map/zoom.h"
#include "ui/state/map_view.h"

namespace qv {

namespace {

// By zoom level, in map units: what lines the pointer up with the tiles.
constexpr Array<Point, 7> kPointerCorrections = {{{0, 0}, {0, 0}, {20, 0}, {0, 0}, {10, -25}, {0, 0}, {-5, 10}}};

constexpr bool IsShiftedRow(int row) { return row > 0 && row % 2 == 1; }

// Map units to pixels, rounded down also left of and above the window's corner, as the terrain is: rounded towards
// zero, the hexes there would lie a pixel out of line and overlap the next ones.
int MapUnitsToPixels(int units) {
  const int scaled = units * HexPixels();
  return scaled / kMapUnitsPerHex - (scaled % kMapUnitsPerHex < 0 ? 1 : 0);
}

HexRect HexesUnder(const Rect& screen) {
  const Hex first = ScreenToHex({screen.left, screen.top});
  const Hex last = ScreenToHex({screen.right, screen.bottom});
  return {first.x, first.y, last.x, last.y};
}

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
  return {MapUnitsToPixels(x) - (level <= 2 ? 11 : 12) * level, MapUnitsToPixels(y)};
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

Point HexCentre(Hex hex) {
  const Point corner = HexCorner(hex);
  return {corner.x + 7 * ZoomLevel(), corner.y + 6 * ZoomLevel()};
}

Hex ScreenToHex(Point screen) {
  const int pixels = HexPixels();
  if (pixels < 1) return {1, 1};
  const int level = ZoomLevel();
  const Point correction = kPointerCorrections.get(level);
  const int x = screen.x * kMapUnitsPerHex / pixels + correction.x;
  const int y = screen.y * kMapUnitsPerHex / pixels + correction.y;

  // The top bar is taken off in map units, not pixels; the far zooms make up for that in whole rows.
  int row = (gMapGrid.scrollY + y - kMapTopOffset) / kMapUnitsPerHex;
  int column = (gMapGrid.scrollX + pixels + x - (IsShiftedRow(row) ? pixels / 2 : 0)) / kMapUnitsPerHex;
  if (level == 1) {
    row -= 11;
    if (!IsShiftedRow(row)) ++column;
  } else if (level == 2) {
    row -= 4;
  }
  return {std::clamp(column, 1, kMapColumns - 1), std::clamp(row, 0, kMapRows - 1)};
}

Hex GetHexUnderCursor() {
  const Point origin = MapOrigin();
  return ScreenToHex({gInput.pointer.x - origin.x, gInput.pointer.y - origin.y + kMapTopOffset});
}

Hex JumpMapHexAt(Point screen) { return {2 * screen.x - 10, 2 * (screen.y - ScreenHeight()) + 364}; }

HexRect GetVisibleHexRect() {
  const Point origin = MapOrigin();
  const HexRect seen = HexesUnder(Rect::FromSize(origin.x, origin.y, ScreenWidth(), ScreenHeight() - kMapTopOffset));
  return {std::max(seen.x0 - 1, 1), std::max(seen.y0 - 1, 0), std::min(seen.x1 + 1, kMapColumns - 1),
          std::min(seen.y1 + 1, kMapRows - 1)};
}

bool IsPointInMapArea(Hex hex) {
  Rect area = MapClipRect();
  if (gGame.selectedStack.count > 0) area.right -= gSidePanelWidth;
  return HexesUnder(area).Contains(hex);
}

}  // namespace qv
