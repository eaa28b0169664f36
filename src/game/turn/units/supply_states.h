#pragma once

#include "game/data/ids.h"

// Keeping each unit's `inSupply` in step with the supply trace.

namespace qv {

// Refreshes the side's units on the map. Without `retrace` it only notes who has gained or lost a path.
void RefreshUnitHexStates(Side side, bool retrace);
// Refreshes the side's units from the trace as it stands, after a move.
void RefreshMovedUnitSupplyStates(Side side);

}  // namespace qv
