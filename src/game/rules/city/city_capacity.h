// The ports, rail yards and factories of cities.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Recomputes the port and rail capacity of the side's cities, and ships in the resources that their yards need.
void RunCityPortsAndRailYards(Side side);

// The city's port value; 0 when the port is wrecked or has no sea.
int CityPortCapacity(CityId city);
// The levels of the city's port; 2 for a temporary one.
int CityPortSize(CityId city);
// A hundred for each level of the city's port, less its damage when asked.
int CityCapacityType110(CityId city, bool afterDamage);
// The same for its rail yards.
int CityCapacityType109(CityId city, bool afterDamage);
// True when the hex's city produces anything but manpower.
bool CityHasNonBaseFactory(Hex hex);

}  // namespace qv
