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
// Whether it can send freight by air now: in air transport mode, supplied, and with lift to spare.
bool AirBaseCanAirSupply(UnitId base);
// Whether the side in play has an air base in the hex or next to it.
bool HexHasFriendlyUnitNearby(Hex hex);
// Prepares an air base unit after a load.
void SetupAirBase(UnitId base);
// Stocks an air base on the map.
void ResupplyAirBaseUnit(UnitId base, int amount);

}  // namespace qv
