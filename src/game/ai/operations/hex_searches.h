#pragma once

#include "engine/hex.h"

// Searches for a hex of a kind around a point, and the marks and counts of hexes that the phases share.
namespace qv {

// Whether a neighbour carries a front point.
bool HasFrontPointNeighbour(Hex hex);

}  // namespace qv
