#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);
// The combat unit of the hex that may best leave it: the weakest for the hex's ground above `floor`; 0 when none.
UnitId PickDefenderAboveValue(Hex hex, int floor);
// Whether front point `point` needs another unit; `loose` (the second pass) asks less of it.
bool IsFrontPointWorthHolding(int point, int loose);

}  // namespace qv
