#pragma once

#include "engine/hex.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);
// Whether a neighbour of a hex clear of the enemy is itself clear of the enemy and of nation 4, 18, 45 or 50.
bool HasSafeNeighbourOfListedNation(Hex hex, Side side);

}  // namespace qv
