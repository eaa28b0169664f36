#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);
// The side's unit best placed to reach a hex some way off; 0 when none.
UnitId PickUnitForDistantHex(Hex hex, Side side);

}  // namespace qv
