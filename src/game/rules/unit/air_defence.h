// The flak of units, cities and hexes.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The unit's flak against low (`light`) or high flyers; an estimate for a unit that the fog of war hides.
int UnitAirDefenceValue(UnitId unit, bool light);
// The true flak of the unit's weapons that reach the altitude, in feet.
int UnitFlakAtAltitude(UnitId unit, int altitude);
// The side's flak in the hex: that of its city and, with `includeStack`, of the units there and their support.
int HexAirDefenceValue(Hex hex, Side side, bool light, bool includeStack);
// The ready and damaged anti-aircraft elements of the flak units in the city.
int CountCityAntiAirElements(CityId city);

}  // namespace qv
