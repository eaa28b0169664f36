#pragma once

#include "engine/hex.h"

// Searches for a hex of a kind around a point, and the marks and counts of hexes that the phases share.
namespace qv {

// Whether a neighbour carries a front point.
bool HasFrontPointNeighbour(Hex hex);
// The nearest hex of the side on its network with no enemy next to it; (-1, -1) when none.
Hex FindNearestQuietTracedHex(Hex hex);

}  // namespace qv
