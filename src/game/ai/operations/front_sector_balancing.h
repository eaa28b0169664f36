#pragma once

#include "game/data/ids.h"

// Moves the side's reserves to the sectors of the front that need them most.
namespace qv {

void MoveReserves(Side side);

}  // namespace qv
