// The six sides of a hex, and the rivers that run along them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/hex_grid.h"
#include "game/data/hex_map.h"
#include "game/rules/move/move_costs.h"

namespace qv {

// The side of `from` that leads in `direction` to its neighbour `to`, which may lie off the grid.
struct Hexside {
  Hex from;
  Hex to;
  int direction;

  constexpr Hexside Reversed() const { return {to, from, OppositeDirection(direction)}; }
  // The side that leaves `from` the opposite way.
  constexpr Hexside Opposite() const {
    return {from, HexNeighbor(from, OppositeDirection(direction)), OppositeDirection(direction)};
  }
};

// In direction order: `for (const Hexside& edge : Hexsides(hex))`.
constexpr std::array<Hexside, kDirectionCount> Hexsides(Hex hex) {
  const int east = hex.x + (hex.y & 1);
  return {{{hex, {hex.x + 1, hex.y}, kEast},
           {hex, {east, hex.y + 1}, kSouthEast},
           {hex, {east - 1, hex.y + 1}, kSouthWest},
           {hex, {hex.x - 1, hex.y}, kWest},
           {hex, {east - 1, hex.y - 1}, kNorthWest},
           {hex, {east, hex.y - 1}, kNorthEast}}};
}

// None unless the two hexes are neighbours.
constexpr std::optional<Hexside> HexsideBetween(Hex from, Hex to) {
  const GridDelta delta = HexGridDelta(GridLayout::HexRows, from, to);
  if (delta.y == 0 && delta.absX == 2) return Hexside{from, to, delta.x > 0 ? kEast : kWest};
  if (delta.absY != 2 || delta.absX != 1) return std::nullopt;
  if (delta.y > 0) return Hexside{from, to, delta.x > 0 ? kSouthEast : kSouthWest};
  return Hexside{from, to, delta.x > 0 ? kNorthEast : kNorthWest};
}

template <class Test>
bool AnyHexside(Hex hex, Test passes) {
  // Unrolled, the sides never leave the registers.
#pragma GCC unroll 6
  for (const Hexside& edge : Hexsides(hex)) {
    if (passes(edge)) return true;
  }
  return false;
}

// Adds up a number, or counts a test, over the six sides.
template <class Value>
int SumOverHexsides(Hex hex, Value valueOf) {
  int sum = 0;
  for (const Hexside& edge : Hexsides(hex)) sum += valueOf(edge);
  return sum;
}

// One of the three river masks of a hex.
using RiverMask = std::uint8_t hexData_s::*;

// True when the record of `from` marks that river on the side.
inline bool NearBankHasRiver(const Hexside& edge, RiverMask river) {
  return (gHexes.get(edge.from).*river >> edge.direction & 1) != 0;
}

// True when either hex does.
inline bool HasRiver(const Hexside& edge, RiverMask river) {
  return NearBankHasRiver(edge, river) || NearBankHasRiver(edge.Reversed(), river);
}

// False where an impassable river, not frozen, closes the side.
inline bool IsCrossable(const Hexside& edge) {
  return !HasRiver(edge, &hexData_s::impassableRiver) ||
         HexsideRiverClass(edge.direction, edge.from, edge.to) < RiverClass::Impassable;
}

}  // namespace qv
