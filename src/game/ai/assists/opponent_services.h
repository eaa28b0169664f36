#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// What the computer opponent answers for other rules and the screens.
namespace qv {

// Whether an open hexside leads from the hex to water with a sea zone that the side does not hold.
bool HasUnheldSeaNeighbour(Hex hex, Side side);

// Whether a neighbour of the hex carries the side's rail.
bool HasOwnRailNeighbour(Hex hex, Side side);

// Deletes every air directive of an air HQ of the side and frees the side's air groups from their directives.
void ClearSideAirDirectives(Side side);
// Flies freight from the source city to the destination city (or, negative, to that unit) with the air groups that
// can lift it; nothing from a city with less than 100 loads. A destination city without a depot gets one.
void FlyFreightFromCity(int destination, CityId source);
// 1 plus the neighbours held by the side with its rail in at least the state `min`, away from the enemy.
int CountQuietRailNeighbours(Hex hex, Side side, int min);
// The nearest open-sea hex of the hex's sea zone within 5 rings that the enemy does not hold and that has fewer than
// `limit` units of the side; (0, 0) when none.
Hex FindOpenSeaHexNear(Hex hex, Side side, int limit);

}  // namespace qv
