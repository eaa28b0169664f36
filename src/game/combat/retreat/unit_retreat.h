#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// One unit's retreat, hex by hex.

namespace qv {

// RetreatUnit, for a fight on `battleHex`, which falls to the enemy as the unit leaves.
void RetreatUnitFrom(Hex battleHex, UnitId unit, bool pursued, int intensity);
// Marks the unit as routed, which ends its strategic movement.
void MarkRouted(UnitId unit);
// Whether the unit is still in the war on the map: not eliminated, not even to be rebuilt.
bool IsStillInPlay(UnitId unit);

}  // namespace qv
