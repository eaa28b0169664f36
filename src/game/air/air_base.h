#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The aircraft a base holds: 1, 100, 200 or 400 by its size.
int AirBaseCapacity(UnitId base);
// Its engine-weighted aircraft in percent of its capacity; `planned` also counts groups due to transfer there.
int AirBaseUsagePercent(UnitId base, bool planned = false);
// Whether a transport group is based there.
bool AirBaseHasTransportGroup(UnitId base);
// Whether freight flown in can supply the units around it: in air transport mode, for an airfield that is cut off.
bool AirBaseCanAirSupply(UnitId base);
// Whether the side in play has an air base in the hex or next to it.
bool HexHasFriendlyUnitNearby(Hex hex);
// Marks an air base as prepared and works out its needs, which are met in full when a scenario opens.
void SetupAirBase(UnitId base);
// Stocks an air base on the map up to a percentage of its needs, as far as its side's pools reach.
void ResupplyAirBaseUnit(UnitId base, int percent);

}  // namespace qv
