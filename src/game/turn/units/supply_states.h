#pragma once

#include <cstdint>

#include "game/data/ids.h"

// Keeping each unit's `inSupply` in step with the supply trace.

namespace qv {

// Refreshes the side's units on the map. Without `retrace` it only notes who has gained or lost a path.
void RefreshUnitHexStates(Side side, bool retrace);
// Refreshes the side's units from the trace as it stands, after a move.
void RefreshMovedUnitSupplyStates(Side side);
// The `inSupply` of a unit on a traced hex with that value.
std::uint8_t SupplyStateOfTrace(int trace);

}  // namespace qv
