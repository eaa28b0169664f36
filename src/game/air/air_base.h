#pragma once

#include <array>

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
// What the state of a base is told by: fuel, ammo, supply, air support and the use of its capacity.
enum AirBaseStatusKind : int { kBaseFuel, kBaseAmmo, kBaseSupply, kBaseAirSupport, kBaseCapacity, kBaseStatusKinds };
// The stock of a kind in percent of the need, the air support in percent of the load, or the capacity used.
int AirBaseStatusPercent(UnitId base, int kind);
// Each kind from 0 (normal) through 1 (low) and 2 (very low) to 3 (depleted).
std::array<int, kBaseStatusKinds> AirBaseStatusCodes(UnitId base);
// Tops up a base's fuel, supplies and ammunition from its side's pools.
void ResupplyAirBase(UnitId base);

// Stocks an air base on the map up to a percentage of its needs, as far as its side's pools reach.
void ResupplyAirBaseUnit(UnitId base, int percent);

}  // namespace qv
