#pragma once

#include <optional>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

// Between hexes and pixels. Positions are relative to the map window; add MapOrigin() for the screen.

namespace qv {

// The map window's corner on the screen.
Point MapOrigin();
// The part of the screen that the map window covers.
Rect MapClipRect();

// The hex's corner in the map window at the present zoom and scroll.
Point HexCorner(Hex hex);
std::optional<Point> HexToScreenPos(Hex hex);
// The point from which markers and hex highlights are drawn.
Point HexMarkerPos(Hex hex);
// The corner of a counter standing in the hex.
Point HexCounterPos(Hex hex);
// The middle of the hex as the terrain shows it.
Point HexCentre(Hex hex);

// The hex under a point of the screen, held within the map.
Hex ScreenToHex(Point screen);
Hex GetHexUnderCursor();
// The hex that a point of the screen stands for on the jump map; it may lie off the map.
Hex JumpMapHexAt(Point screen);

// Hexes between two corners, both included.
struct HexRect {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;

  bool Contains(Hex hex) const { return hex.x >= x0 && hex.x <= x1 && hex.y >= y0 && hex.y <= y1; }
  HexRect Grown(int hexes) const { return {x0 - hexes, y0 - hexes, x1 + hexes, y1 + hexes}; }
};
// The hexes in view, and one more on each side.
HexRect GetVisibleHexRect();
// Whether the hex lies in the part of the map being drawn that the side panel leaves free.
bool IsPointInMapArea(Hex hex);

}  // namespace qv
