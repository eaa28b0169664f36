#pragma once

#include "game/data/ids.h"

// What the depot and rail planning answers about a city's rail yard.
namespace qv {

// The damage of the city's rail yard; 0 when it is whole.
int CityRailYardDamage(CityId city);
// The size of the city's rail yard, 0 when it has none.
int CityRailYardSize(CityId city);
// The sizes of all the city's rail-yard factory slots together.
int CityRailYardSizeTotal(CityId city);

}  // namespace qv
