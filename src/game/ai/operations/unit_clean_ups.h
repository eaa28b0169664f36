#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small housekeeping passes of the computer's turn.
namespace qv {

// Moves the side's units unfit for the line off a hex that is, or no longer is, a front point.
void MoveUnfitUnitsOffFrontPoint(Hex hex, Side side);

}  // namespace qv
