#pragma once

#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);

}  // namespace qv
