// Where a unit is: its own hex, or that of its city, its HQ or its carrier.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The unit's column and row; 0 when it has no place on the map. Repairs a negative HQ link on the way.
int GetUnitX(UnitId unit);
int GetUnitY(UnitId unit);
// Both at once.
Hex GetUnitHex(UnitId unit);
// True when that hex is in play or the unit is aboard a task force. A "no" is kept until the stacks are rebuilt.
bool IsUnitOnMap(UnitId unit);

// Hex steps from a unit, or from a city given by its location id.
int DistanceUnitToHex(int unitOrLocation, Hex hex);
int DistanceUnitToUnit(int firstUnitOrLocation, int secondUnitOrLocation);

}  // namespace qv
