#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/ids.h"

// What the map's displays ask about units and places.

namespace qv {

// Whether the side in play may found a new location in the hex.
bool CanEstablishAirfieldAt(Hex hex);
bool CanEstablishDepotAt(Hex hex);

// No air group is based there, as far as the side in play can see; with `byTransfer`, none is on its way either.
bool IsAirBaseEmpty(UnitId base, bool byTransfer);
// The depot that gave the unit the most this turn; 0 when none.
CityId UnitSupplySourceCity(UnitId unit);
// How much interdiction threatens the stocks of the location in the hex, 0 to 9.
int LocationStockRating(Hex hex);

// The elements of a type built so far in one nation or, for the rows beyond the nations, in several. The Axis
// totals of resources built pass the range of an int by 1944, so they are summed in 64 bits.
std::int64_t PoolCount(PoolId pool, ElementId element);
// The manpower centres in a nation's cities that a side holds.
int CityElementClassCount(NationId nation, Side side);

// The ready aircraft of a category in the marked groups of the transport plan or, `weighted`, what they can carry.
int AirTransportPlanCapacity(int category, bool weighted);

}  // namespace qv
