#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The upkeep of the computer's commands and the concentration of its fronts.

namespace qv {

// Rebuilds the front order (gFrontOrder) by the fronts' centre points along the line.
void OrderFrontsAlongLine();
// Gathers the units of the unit's front that stand far from the hex toward it.
void ConcentrateFrontOnHex(UnitId unit, Hex hex);

}  // namespace qv
