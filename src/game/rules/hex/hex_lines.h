// Lines between hexes that the rules leave on the map for the player to watch.
#pragma once

#include <cstdint>
#include <span>

#include "engine/hex.h"

namespace qv {

struct HexPairLine {
  Hex from;  // A line whose column here is below 1 is free.
  Hex to;
  std::uint32_t color = 0;
};

// Stores a line in an ARGB colour; false for equal hexes, a column below 1 or a full list.
bool AddHexPairLine(Hex from, Hex to, std::uint32_t color);
// The list up to the last entry ever used, free entries included.
std::span<const HexPairLine> HexPairLines();
void ClearHexPairLines();
void ClearHexMarkers();

}  // namespace qv
