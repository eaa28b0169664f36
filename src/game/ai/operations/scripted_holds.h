#pragma once

#include "engine/hex.h"

// Small hex tests of the computer's scripted holds and staging.

namespace qv {

// Whether a water hex has water neighbours of the side to move.
bool IsWaterHexWithOwnWaterNeighbours(Hex hex);

}  // namespace qv
