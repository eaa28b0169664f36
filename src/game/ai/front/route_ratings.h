#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);
// A unit of the side, from afar, to send to the hex, which it takes as its task (`role` 1); 0 for none.
UnitId PickUnitForDistantHex(Hex hex, Side side);
// Walks the unit along the cheapest way to the hex; the steps made, 99 when it got there, 0 without a way.
int AIStepUnitAlongCostPath(UnitId unit, Hex hex);
// Whether a neighbour of the hex belongs to one of the nations whose ground the side leaves alone.
bool HasSafeNeighbourOfListedNation(Hex hex, Side side);

}  // namespace qv
