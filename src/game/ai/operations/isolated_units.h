#pragma once

#include "game/data/ids.h"

// Moves the side's cut-off units out of their pockets, or relieves them.
namespace qv {

void MoveIsolatedUnits(Side side);

}  // namespace qv
