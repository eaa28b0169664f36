#pragma once

#include "game/data/ids.h"

// The computer's scripted opening moves, and the rebasing of its naval task forces.

namespace qv {

// Rebases the side's naval task forces by the sea zone they stand in.
void RebaseNavalTaskForces(Side side);

}  // namespace qv
