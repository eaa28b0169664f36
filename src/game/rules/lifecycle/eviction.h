// Units that can no longer hold their place.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Moves the unit to a friendly unit, its HQ or a city, losing stocks to the enemy; eliminates it when there is none.
void EvictUnitFromHex(UnitId unit);
// The hex of the nearest safe, supplied city that has room for the unit; (0, 0) when none. Draws random numbers.
Hex FindRetreatCity(UnitId unit);
// The off-map units of a city that has fallen escape to a depot or surrender.
void SurrenderUnitsAtCity(CityId city);

}  // namespace qv
