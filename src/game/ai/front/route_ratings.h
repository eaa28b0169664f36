#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Ratings of routes and of the hexes that the computer sends units to, and the small choices of units and cities
// that its phases share.
namespace qv {

// The side's unit best placed to reach a hex some way off; 0 when none.
UnitId PickUnitForDistantHex(Hex hex, Side side);

// True when a unit is kept back for an operation of the side.
bool IsUnitReservedForOperation(UnitId unit);
// The port city that a naval task force should make for; 0 for none.
CityId PickPortCityForUnit(UnitId unit);

// Floods the side's network afresh from its source city farthest from the enemy; false when it has none on the map.
bool FloodFromSafestSourceCity(Side side);
// Whether a neighbour of a hex clear of the enemy is itself clear of the enemy and of nation 4, 18, 45 or 50.
bool HasSafeNeighbourOfListedNation(Hex hex, Side side);
// What an attack route from a's side to b's costs in the enemy strength met on enemy ground, by way of a middle hex
// (moved out of the enemy's reach with `useSafeMiddle`), less a quarter of the side's influence there with
// `discountInfluence`; 9,999,999 when the enemy outweighs the side on a hex of it, never below 1.
int RateAttackRoute(Hex a, Hex b, bool useSafeMiddle, bool discountInfluence);
// Where a flanking move between two points far apart and near the enemy should aim: mode 0 the safer middle, mode 1
// the start shifted toward it, any other mode the end so shifted. (0, 0) when there is none.
Hex PickFlankHex(Hex a, Hex b, int mode);
// The size of the enemy combat units on the routes from between front points first and last to each point from
// first up to last, each unit counted once.
int SumEnemySizeToPoints(int first, int last);
// Whether the side to move should hold the front point; `loose` accepts stronger enemy hexes and lonely points.
bool IsFrontPointWorthHolding(int point, int loose);
// The unit on the hex that best holds it with a terrain value above `floor`: the one of the lowest plain defence
// among those that qualify. Forts, guns, frozen, locked and broken-down units, units of another front and the Axis
// allies are never given up. Refreshes the defence pair of every combat unit listed. 0 when none.
UnitId PickDefenderAboveValue(Hex hex, int floor);
// A combat unit's attack value / 100 + 1; 0 for an HQ or a depleted unit.
int AIUnitStrengthScore(UnitId unit);
// Walks the unit along its planned route to the hex one hex at a time; the number of hexes it moved, 99 when it got
// there, 0 when no route was found. Stops where both its hex and the next lie in the enemy's zone of control.
int AIStepUnitAlongCostPath(UnitId unit, Hex hex);
// Brings the side to move's nearest combat units (2 to 8 hexes off, on the network) into the city until three of its
// units stand there; the number standing there afterwards.
int DrawUnitsIntoCity(CityId city);

}  // namespace qv
