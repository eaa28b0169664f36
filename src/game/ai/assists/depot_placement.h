// Where the computer puts supply depots: front depots behind the line, and the rail yards that depots need.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The size of the city's rail yard; 0 when it has none.
int CityRailYardSize(CityId city);

// The damage (percent) and size of the city's rail yard, the first factory slot holding the rail-yard element; 0
// when it has none.
int CityRailYardDamage(CityId city);
// The size of all the city's rail yards together.
int CityRailYardSizeTotal(CityId city);
// The depot of the side to move nearest to the hex whose rail yards add up to `minSize`, lying 6 to 14 hexes
// behind the nearest enemy; 0 when none.
CityId FindRailYardDepotCity(Hex hex, int minSize);
// The side's arrived units on the map that work at depots (HQ kind 6).
int CountHqKind6Units(Side side);
// Those of the side to move on the hex.
int CountHqKind6UnitsInHex(Hex hex);
// Makes priority-4 depots of the rail cities nearest to the side's traced hexes that touch the enemy, counting each
// new depot into `count` and stopping once it reaches 5; returns the count.
int SetFrontLineDepotsNear(Side side, int count);
// Front depots on the rail cities behind the points where the side's line touches the enemy or closed ground; with
// `build`, depot workers (HQ kind 6) are woken or sent to them.
void SetFrontDepots(Side side, bool build);
// The Soviet depots for the turn: front depots, then every traced city's depot and priority by the rear rating.
void ManageSovietDepots();

}  // namespace qv
