#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Bringing the side's units to a hex and filling the hexes around it ring by ring.

namespace qv {

// Brings a unit of the HQ's command (0: any) onto the hex, `direct` by the shortest means; the unit, 0 when none came.
UnitId AIBringUnitToHex(UnitId hq, Hex hex, bool direct);
// Moves the unit onto the nearest empty enemy hex it can take.
void AIGrabNearestEnemyHex(UnitId unit);
// Fills the hexes around the hex, up to `rings` rings, with units of the HQ's command; `markFilter` keeps it to the
// hexes of that mark. The ring it reached.
int AIFillLineAroundHex(Hex hex, UnitId hq, int rings, int markFilter);

}  // namespace qv
