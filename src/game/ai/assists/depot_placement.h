// Where the computer puts supply depots: front depots behind the line, and the rail yards that depots need.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The size of the city's rail yard; 0 when it has none.
int CityRailYardSize(CityId city);
// The depot of the side to move nearest to the hex whose rail yards add up to `minSize`, lying 6 to 14 hexes
// behind the nearest enemy; 0 when none.
CityId FindRailYardDepotCity(Hex hex, int minSize);
// The side's arrived units on the map that work at depots (HQ kind 6).
int CountHqKind6Units(Side side);

}  // namespace qv
