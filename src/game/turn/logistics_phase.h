#pragma once

#include "game/data/ids.h"

// The logistics phase, which opens each side's turn.

namespace qv {

// Runs every logistics step of the side about to move, in order; nothing once the game is over.
void RunLogisticsPhase(Side side);

}  // namespace qv
