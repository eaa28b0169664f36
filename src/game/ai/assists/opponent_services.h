#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small services of the computer opponent that other parts of the game call.
namespace qv {

// Whether a neighbour of the hex carries the side's rail.
bool HasOwnRailNeighbour(Hex hex, Side side);

}  // namespace qv
