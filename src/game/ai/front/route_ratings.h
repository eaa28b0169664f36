#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to.
namespace qv {

// Floods the side's network afresh from its safest source city.
void FloodFromSafestSourceCity(Side side);
// The combat unit of the hex that may best leave it: the weakest for the hex's ground above `floor`; 0 when none.
UnitId PickDefenderAboveValue(Hex hex, int floor);
// Whether front point `point` needs another unit; `loose` (the second pass) asks less of it.
bool IsFrontPointWorthHolding(int point, int loose);
// A hex on the enemy's side between two hexes of the line from which to cut it off: mode 0 the meeting hex, 1 and 2
// the quarter hexes toward the first and the second; (0, 0) for none.
Hex PickFlankHex(Hex first, Hex second, int mode);
// The enemy's sizes over front points `first` to `end` - 1.
int SumEnemySizeToPoints(int first, int end);
// What an attack along the route between the hexes costs, 1 to 9,999,999.
int RateAttackRoute(Hex from, Hex to, bool useSafeMiddle, bool discountInfluence);
// Whether the unit is held back for a landing or another operation of its own.
bool IsUnitReservedForOperation(UnitId unit);

}  // namespace qv
