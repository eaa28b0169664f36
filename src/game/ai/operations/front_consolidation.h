#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Evening out the line after the main phases have moved units: thinning crowded points, filling thin and empty ones.
// With the small tests of hexes and stretches of the line that these and other phases ask.

namespace qv {

// The last front point that FillEmptyFrontPoints could not fill; the Axis driver clears it at the end of its turn.
extern Hex gLastUnfilledFrontPoint;

// Walks the front points once (twice on the defensive): allies out of crowded Axis stacks, a lone German division
// broken down, the units of a point under its HQs, and one unit brought into a weak or empty point from beside it or
// from a nearby point of the same front. `front` 0 takes every front, else only the points of that record's HQ.
void ConsolidateFrontPoints(int front);
// Puts a unit on every front point that the enemy influences, in up to ten passes; returns the point count.
int FillEmptyFrontPoints();
// A unit near front point `point` that can be placed on it, broken down from a division if need be; 0 for none.
UnitId FindUnitNearFrontPoint(int point);

// Whether the computer must keep the hex as it is: the far south, key cities, some ports and lines.
bool IsFixedHoldHex(Hex hex);
// Whether a combat unit of the front record stands on the hex and is not spent.
bool HexHasUnitOfFront(Hex hex, int front);
// Whether every front point from the lower index up to the higher (not included) is the side's and passable ground.
bool IsFrontStretchClear(int from, int to, Side side);
// The sizes of the controller's combat units on the hex, halved for those below strength; forts and the spent are 0.
int HexStackValue(Hex hex);
// The attack values of the controller's combat units on the hex that have the moves for an attack of kind
// `threshold` (1 hasty, 2 deliberate); guns count twice, once more after their force value is worked out afresh.
int HexReadyAttackStrength(Hex hex, int threshold);
// The defence values of the controller's combat units on the hex.
int HexDefenceStrengthSum(Hex hex);

}  // namespace qv
