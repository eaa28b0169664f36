#pragma once

#include "engine/hex.h"

// Small hex tests of the computer's scripted holds and staging.

namespace qv {

// Whether a water hex has water neighbours of the side to move.
bool IsWaterHexWithOwnWaterNeighbours(Hex hex);
// Sends the side to move's naval task forces at sea back to port.
void ReturnNavalTaskForcesToPort();

}  // namespace qv
