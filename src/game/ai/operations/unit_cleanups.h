#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The tidying of units that the computer's turn does between its phases.

namespace qv {

// Sends the side's units that do not belong to an operation off the hex, keeping the unit `keep`.
void ClearHexOfUnits(Hex hex, Side side, UnitId keep);

}  // namespace qv
