#pragma once

// Where an arriving unit can enter the map. Each search gives (0, 0) when it finds no place.

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// At or near the unit's own arrival hex, else in the city nearest to that.
Hex FindHexNearArrivalHex(UnitId unit);
// Near the entry of the theatre box that the unit comes from (0: none), else in a city far from the enemy.
Hex FindEntryHex(UnitId unit, BoxId box);

}  // namespace qv
