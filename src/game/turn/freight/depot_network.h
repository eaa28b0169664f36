#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Which location supplies a unit or another location, and what it can carry.

namespace qv {

// The rail usage at which a line is full.
inline constexpr int kSingleTrackCapacity = 24'000;
inline constexpr int kDoubleTrackCapacity = 60'000;
// The freight that one truck takes up, and that a depot must hold for each truck that it calls from the pool.
inline constexpr int kLoadsPerTruck = 4;
inline constexpr int kFreightPerPoolTruck = 10;
// A unit that has spent this many move points has no trucks at hand to fetch its own freight.
inline constexpr int kMostMovedToLendTrucks = 25;

// The location that can supply `amount` loads, or 0. Give either the location or the unit that asks, and 0 for the
// other. Updates the asker's remembered source, and may move rail points to a candidate.
CityId FindSupplyDepotForUnit(CityId location, UnitId unit, int amount);
// The location on or beside the hex that holds the most freight, when that is more than `amount`; else 0.
CityId NearbyLocationWithFreight(Hex hex, int amount);
// The loads that the location's rail yards, port and HQs can handle: 1,000 to 240,000.
int LocationTransportCapacity(CityId location, bool afterDamage);
// The trucks that the location can put on the road in a turn.
int TruckCapacity(CityId location);
// The trucks that it can still send this turn, given the pool and its freight.
int TrucksAvailableAtLocation(CityId location);
// The trucks that it has, idle or in use.
int TrucksAt(CityId location);

// Books idle trucks of the location as in use for this turn's deliveries.
void PutTrucksOnRoad(CityId location, int trucks);

// The hexes that the side's trucks drive to a unit.
int DeliveryRange(Side side);

// The nearest location of the same side and region with rail points to spare, or 0.
CityId FindRailPointsDonor(CityId location);
// Whether a sea lies between the two, so that they cannot share rolling stock.
bool LocationsInDifferentRegions(CityId a, CityId b);
// The location itself when it is a national source, else its side's nearest one, or 0.
CityId NearestNationalSource(CityId location);
// The loads that a national source starts each week with.
int WeeklyNationalFreight(CityId source);

// Whether the location is connected to another national source; their network zones are then made one.
bool LinkNationalSource(CityId location);
// Makes the scratch unit a truck column at the unit's hex, for a path search, and answers its id.
UnitId PrepareSupplyTruckUnit(UnitId unit);
// The same for the side's freight trucks, and what the terrain of a hex costs them.
UnitId PrepareFreightTruckUnit(Side side, Hex hex);
int FreightTruckCost(Hex hex);

// The first construction HQ at the location that has not moved or is entrained, or 0.
UnitId FindKind6UnitAtLocation(CityId location, bool loadedOnly);

}  // namespace qv
