#pragma once

#include <cstdint>

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

namespace qv {

enum class GridLayout : std::int32_t {
  Squares = 1,
  HexRows = 2,     // odd rows lie half a cell to the right
  HexColumns = 3,  // odd columns lie half a cell lower
};

// The directions of the map's layout, clockwise.
enum HexDirection : int { kEast, kSouthEast, kSouthWest, kWest, kNorthWest, kNorthEast };
inline constexpr int kHexDirections = 6;

// How a grid's cells lie next to each other and on the screen. The defaults are the map's. After changing the cell
// size, scroll or zoom directly, call HexGridUpdate.
struct HexGrid_c {
  GridLayout layout = GridLayout::HexRows;
  int columns = 379;
  int rows = 355;
  int cellWidth = 50;  // pixels at zoom 1.0, like the half sizes and the scroll point
  int cellHeight = 50;
  int halfCellWidth = 25;
  int halfCellHeight = 25;
  int scrollX = 0;  // the point shown at the view's top-left corner
  int scrollY = 0;
  int zoom = kNaturalZoom;
  int zoomedCellWidth = 50;
  int zoomedCellHeight = 50;
  int originX = 0;  // the scroll point in zoomed pixels
  int originY = 0;
  int directionCount = kHexDirections;
};

inline constinit HexGrid_c gMapGrid;

// Also resets the scroll point and the zoom.
void HexGridInit(HexGrid_c& grid, int columns, int rows, int cellWidth, int cellHeight, GridLayout layout);
// Recomputes the zoomed cell size and the origin.
void HexGridUpdate(HexGrid_c& grid);
void HexGridSetScroll(HexGrid_c& grid, int x, int y);
void HexGridSetZoom(HexGrid_c& grid, int zoom);

constexpr bool HexGridContains(const HexGrid_c& grid, Hex cell) {
  return cell.x >= 0 && cell.x < grid.columns && cell.y >= 0 && cell.y < grid.rows;
}

// The next hex of the map in a direction; it may lie off the grid. An unknown direction gives the hex itself.
constexpr Hex HexNeighbor(Hex hex, int direction) {
  const int odd = hex.y & 1;
  // clang-format off
  switch (direction) {
    case kEast:      return {hex.x + 1, hex.y};
    case kSouthEast: return {hex.x + odd, hex.y + 1};
    case kSouthWest: return {hex.x - 1 + odd, hex.y + 1};
    case kWest:      return {hex.x - 1, hex.y};
    case kNorthWest: return {hex.x - 1 + odd, hex.y - 1};
    case kNorthEast: return {hex.x + odd, hex.y - 1};
    default:         return hex;
  }
  // clang-format on
}

// The same in any layout. Squares and hex columns count their directions clockwise from north.
Hex HexNeighbor(const HexGrid_c& grid, Hex cell, int direction);

// From one cell to another, in half cells for the hex layouts.
struct GridDelta {
  int absX;
  int absY;
  int x;
  int y;
};

constexpr GridDelta HexGridDelta(GridLayout layout, Hex from, Hex to) {
  const int scale = layout == GridLayout::Squares ? 1 : 2;
  const int x = scale * (to.x - from.x) + (layout == GridLayout::HexRows ? (to.y & 1) - (from.y & 1) : 0);
  const int y = scale * (to.y - from.y) + (layout == GridLayout::HexColumns ? (to.x & 1) - (from.x & 1) : 0);
  return {x < 0 ? -x : x, y < 0 ? -y : y, x, y};
}

// Steps between two hexes; 0 for squares.
constexpr int HexGridDistance(GridLayout layout, Hex from, Hex to) {
  if (layout == GridLayout::Squares) return 0;
  const GridDelta delta = HexGridDelta(layout, from, to);
  const bool inRows = layout == GridLayout::HexRows;
  const int linesCrossed = (inRows ? delta.absY : delta.absX) / 2;
  const int halfCellsAlong = inRows ? delta.absX : delta.absY;
  return halfCellsAlong < linesCrossed ? linesCrossed : linesCrossed + (halfCellsAlong - linesCrossed) / 2;
}

// Steps between two hexes of the map.
constexpr int HexGridDistance(Hex from, Hex to) { return HexGridDistance(GridLayout::HexRows, from, to); }

// Steps counted as if the hexes lay in columns. The map's lie in rows, so this is not HexGridDistance: the rules that
// use it depend on its values.
constexpr int HexStepDistance(Hex from, Hex to) { return HexGridDistance(GridLayout::HexColumns, from, to); }

// The direction in which one hex of the map lies from another; the lower number on a boundary, east for the same hex.
int HexDirectionTo(Hex from, Hex to);

// The top-left corner of a cell's bounding box in the view, moved by the offset.
Point HexGridCellToScreen(const HexGrid_c& grid, Hex cell, Point offset = {});

// A cell, which may lie off the grid, and a point's distance from its corner.
struct CellHit {
  Hex cell;
  int remainderX = 0;
  int remainderY = 0;
};

// The cell under a point given in pixels at zoom 1.0; (-1, -1) for a grid without cells.
CellHit HexGridPixelToCell(const HexGrid_c& grid, int x, int y);

}  // namespace qv
