#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Bringing the side's units to a hex, and filling the hexes around one ring by ring.
namespace qv {

// Finds a free unit for the hex (of the unit's front) and moves it there; `direct` goes straight for it. The unit
// when it arrived, else 0.
UnitId AIBringUnitToHex(UnitId unit, Hex hex, bool direct);
// Fills and attacks, ring by ring out to `rings`, the hexes around the centre that face the enemy; a filter of 78
// keeps to the hexes so marked in gAIMarkGrid. Unit -1 takes the HQ of the nearest front point. The ring reached.
int AIFillLineAroundHex(Hex hex, UnitId unit, int rings, int filter);

}  // namespace qv
