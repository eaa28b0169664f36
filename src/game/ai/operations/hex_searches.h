#pragma once

#include "engine/hex.h"

// Searches for a hex of a kind around a point, for the side to move.
namespace qv {

// The nearest of the kept line targets within 12 hexes that the side reaches and may enter; (0, 0) when none.
Hex NearestFallbackTargetHex(Hex hex);

}  // namespace qv
