/*
 * Checks neighbours, distances, directions and the conversion between cells and pixels on hex
 * grids, with expected values worked out by hand.
 */
#include "engine/hex_grid.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HexGridTest, NeighborsAreOneStepAwayInTheirDirection) {
  // Listed clockwise from east. Odd rows sit half a cell to the right, so the diagonal neighbours
  // of an odd row have a column one higher than those of an even row.
  const Hex even[] = {{11, 10}, {10, 11}, {9, 11}, {9, 10}, {9, 9}, {10, 9}};
  const Hex odd[] = {{11, 11}, {11, 12}, {10, 12}, {9, 11}, {10, 10}, {11, 10}};
  HexGrid_c columns;
  HexGridInit(columns, 20, 20, 50, 50, GridLayout::HexColumns);
  for (int direction = 0; direction < kHexDirections; ++direction) {
    EXPECT_EQ(HexNeighbor({10, 10}, direction), even[direction]);
    EXPECT_EQ(HexNeighbor({10, 11}, direction), odd[direction]);
    EXPECT_EQ(HexGridDistance({10, 11}, odd[direction]), 1);
    EXPECT_EQ(HexDirectionTo({10, 11}, odd[direction]), direction);
    EXPECT_EQ(HexStepDistance({5, 5}, HexNeighbor(columns, {5, 5}, direction)), 1);
  }
}

TEST(HexGridTest, DistancesAndBoundaryDirections) {
  EXPECT_EQ(HexGridDistance({10, 10}, {13, 16}), 6);
  // Two rows down gain one column of the five, leaving four steps sideways: 2 + 4 = 6.
  EXPECT_EQ(HexGridDistance({10, 10}, {15, 12}), 6);
  EXPECT_EQ(HexStepDistance({0, 0}, {1, 1}), 2);
  EXPECT_EQ(HexStepDistance({1, 0}, {0, 1}), 1);
  // Cell (11, 11) lies one and a half cells across and one row down, exactly between east and
  // south-east. Such ties go to the direction that comes first clockwise.
  EXPECT_EQ(HexDirectionTo({10, 10}, {11, 11}), kEast);
  EXPECT_EQ(HexDirectionTo({10, 10}, {8, 11}), kSouthWest);
  EXPECT_EQ(HexDirectionTo({10, 10}, {8, 9}), kWest);
}

TEST(HexGridTest, ZoomRoundsOnlyWithinACell) {
  HexGrid_c grid;
  HexGridSetScroll(grid, 140, 60);
  EXPECT_EQ((Point{grid.originX, grid.originY}), (Point{140, 60}));

  HexGridSetZoom(grid, 1000);  // Cells of 13 pixels; the scroll point lies 15 + 25 and 10 pixels into cell (2, 1).
  // The scroll point is 2 * 13 + 10 = 36 across and 13 + 3 = 16 down; the 6 is half a cell for the
  // odd row 3.
  EXPECT_EQ(HexGridCellToScreen(grid, {4, 3}, {100, 0}), (Point{52 - 36 + 6 + 100, 39 - 16}));

  // Counted in unzoomed cells of 50: -2 * 50 + 50 = -50, so left of the grid the remainder can be
  // a full cell.
  const CellHit outside = HexGridPixelToCell(grid, -50, 0);
  EXPECT_EQ(outside.cell, (Hex{-2, 0}));
  EXPECT_EQ(outside.remainderX, 50);
}

}  // namespace
}  // namespace qv
