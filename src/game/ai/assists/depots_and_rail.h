#pragma once

#include "game/data/ids.h"

// The computer's rail yards and depots.

namespace qv {

// The size of the city's rail yard, 0 when it has none.
int CityRailYardSize(CityId city);
// The sizes of all the city's rail-yard factory slots together.
int CityRailYardSizeTotal(CityId city);

}  // namespace qv
