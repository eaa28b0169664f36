/*
 * Measures straight lines between hex centres by Pythagoras, from grid offsets in half cells; the
 * unit versions first look up where the units stand.
 */
#include "game/rules/hex/hex_distance.h"

#include <cmath>

#include "engine/hex_grid.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

// In tenths of a hex.
constexpr double kHalfHexWidth = 5;
// Ten times half the square root of 3. A neighbour in the next row lies 5 across and this far
// down, which again makes 10.
constexpr double kRowPitch = 8.660254037844387;

}  // namespace

double HexDistance(Hex from, Hex to) {
  const GridDelta halfCells = HexGridDelta(GridLayout::HexRows, from, to);
  const double across = kHalfHexWidth * halfCells.absX;
  const double down = kRowPitch * (halfCells.absY / 2);
  return std::sqrt(across * across + down * down);
}

double UnitDistanceTenths(UnitId first, UnitId second) { return HexDistance(GetUnitHex(first), GetUnitHex(second)); }

double UnitToHexDistanceTenths(UnitId unit, Hex hex) { return HexDistance(GetUnitHex(unit), hex); }

}  // namespace qv
