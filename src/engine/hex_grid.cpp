/*
 * Converts between cells, pixels at zoom 1.0 and positions in the view, and finds neighbours and
 * directions. HexGridUpdate derives the zoomed cell size and the origin, which HexGridCellToScreen
 * depends on; the init function and both setters end by calling it. HexGridPixelToCell uses
 * neither the zoom nor the origin, so HexGridUpdate can call it before the origin is known.
 */
#include "engine/hex_grid.h"

#include <cstdlib>

namespace qv {
namespace {

constexpr int kSquareDirections = 8;

// One too low for an exact negative multiple, which lies off the grid either way.
int CellIndex(int pixels, int cellSize) { return pixels / cellSize - (pixels < 0 ? 1 : 0); }

int RowShift(const HexGrid_c& grid, int row) {
  // The bit test also holds for negative odd rows, as -1 & 1 is 1.
  return grid.layout == GridLayout::HexRows && (row & 1) != 0 ? grid.halfCellWidth : 0;
}

int ColumnShift(const HexGrid_c& grid, int column) {
  return grid.layout == GridLayout::HexColumns && (column & 1) != 0 ? grid.halfCellHeight : 0;
}

}  // namespace

void HexGridInit(HexGrid_c& grid, int columns, int rows, int cellWidth, int cellHeight, GridLayout layout) {
  grid = {.layout = layout,
          .columns = columns,
          .rows = rows,
          .cellWidth = cellWidth,
          .cellHeight = cellHeight,
          .halfCellWidth = cellWidth / 2,
          .halfCellHeight = cellHeight / 2,
          .directionCount = layout == GridLayout::Squares ? kSquareDirections : kHexDirections};
  HexGridUpdate(grid);
}

// Only the part inside one cell is rounded, so that cell boundaries land on multiples of the zoomed cell size.
void HexGridUpdate(HexGrid_c& grid) {
  grid.zoomedCellWidth = ScaleByZoom(grid.cellWidth, grid.zoom);
  grid.zoomedCellHeight = ScaleByZoom(grid.cellHeight, grid.zoom);
  const auto [cell, remainderX, remainderY] = HexGridPixelToCell(grid, grid.scrollX, grid.scrollY);
  // The remainder has the row's shift taken out, so it is put back before scaling. With 50-pixel
  // cells, scroll point (130, 60) lies in column 2 of row 1 with remainder 5; at half size that
  // gives 2 * 25 + (5 + 25) / 2 = 65.
  grid.originX = cell.x * grid.zoomedCellWidth + ScaleByZoom(remainderX + RowShift(grid, cell.y), grid.zoom);
  grid.originY = cell.y * grid.zoomedCellHeight + ScaleByZoom(remainderY + ColumnShift(grid, cell.x), grid.zoom);
}

void HexGridSetScroll(HexGrid_c& grid, int x, int y) {
  grid.scrollX = x;
  grid.scrollY = y;
  HexGridUpdate(grid);
}

void HexGridSetZoom(HexGrid_c& grid, int zoom) {
  grid.zoom = zoom;
  HexGridUpdate(grid);
}

Hex HexNeighbor(const HexGrid_c& grid, Hex cell, int direction) {
  if (grid.layout == GridLayout::HexRows) return HexNeighbor(cell, direction);
  // Besides answering for unknown directions, this keeps the index inside the step tables below.
  if (direction < 0 || direction >= grid.directionCount) return cell;

  const int odd = cell.x & 1;
  // Odd columns lie lower, so the row of a diagonal neighbour depends on the column: direction 1
  // leads from (2, 4) to (3, 3), but from (3, 4) to (4, 4).
  const Hex columnSteps[] = {{0, -1}, {1, odd - 1}, {1, odd}, {0, 1}, {-1, odd}, {-1, odd - 1}};
  constexpr Hex kSquareSteps[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  const Hex step = grid.layout == GridLayout::HexColumns ? columnSteps[direction] : kSquareSteps[direction];
  return {cell.x + step.x, cell.y + step.y};
}

int HexDirectionTo(Hex from, Hex to) {
  const GridDelta delta = HexGridDelta(GridLayout::HexRows, from, to);
  const bool eastward = delta.x >= 0;
  const int level = eastward ? kEast : kWest;
  const int diagonal = delta.y >= 0 ? (eastward ? kSouthEast : kSouthWest) : (eastward ? kNorthEast : kNorthWest);
  // The boundary between level and diagonal is where 2 * absX equals 3 * absY, in half cells. From
  // (0, 0) to (3, 2) the delta is (6, 4), which gives 0 and so east; to (1, 2) it is (2, 4), which
  // gives -8 and so south-east.
  const int levelness = 2 * delta.absX - 3 * delta.absY;
  if (levelness == 0) return level < diagonal ? level : diagonal;
  return levelness > 0 ? level : diagonal;
}

Point HexGridCellToScreen(const HexGrid_c& grid, Hex cell, Point offset) {
  // The offset is added after zooming, so it counts in view pixels.
  return {cell.x * grid.zoomedCellWidth - grid.originX + ScaleByZoom(RowShift(grid, cell.y), grid.zoom) + offset.x,
          cell.y * grid.zoomedCellHeight - grid.originY + ScaleByZoom(ColumnShift(grid, cell.x), grid.zoom) + offset.y};
}

CellHit HexGridPixelToCell(const HexGrid_c& grid, int x, int y) {
  if (grid.columns < 1 || grid.cellWidth < 1 || grid.cellHeight < 1) return {.cell = {-1, -1}};
  // A layout shifts either rows or columns, so at most one of these moves the point.
  x -= RowShift(grid, CellIndex(y, grid.cellHeight));
  y -= ColumnShift(grid, CellIndex(x, grid.cellWidth));
  // Cells are treated as rectangles, not by their hex outline. Point (10, 60) falls in row 1, is
  // shifted to x = -15 and lands in column -1 with remainder 35.
  const Hex cell{CellIndex(x, grid.cellWidth), CellIndex(y, grid.cellHeight)};
  return {cell, std::abs(x - cell.x * grid.cellWidth), std::abs(y - cell.y * grid.cellHeight)};
}

}  // namespace qv
