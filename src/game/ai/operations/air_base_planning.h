// Air bases that the computer opens for an air command near a city.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Marks up to `count` safe, supplied cities of the city's owner around it for new air bases, widening the search
// from 6 to 12 hexes, and opens a base under the HQ at each city that an earlier pass marked.
void AIPlanAirBasesNearCity(CityId city, int count, UnitId hq);

}  // namespace qv
