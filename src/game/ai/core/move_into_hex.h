#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Getting one unit onto one hex: to take an empty enemy hex, close a gap or join an attack. The unit's position
// afterwards tells how far it got.
namespace qv {

// Tries, in turn, hops from neighbour to neighbour, a sea move and a planned route; true when the unit stands on the
// hex. Refuses moves that the computer must not make (a closed hex, a frozen or spent unit, water without ships).
bool AIMoveUnitInto(UnitId unit, Hex hex);
// Hops toward the hex, each time onto the nearer neighbour that the enemy presses hardest and that is cheapest.
void AIMoveUnitByNeighbourSteps(UnitId unit, Hex hex);
// Ships the unit's stack toward the hex as one order.
void AISeaMoveUnitTo(UnitId unit, Hex hex);
// Follows a route planned backwards from the hex that keeps off the enemy; the number of steps made.
int AIMoveUnitByCostSearch(UnitId unit, Hex hex);
// Moves the unit alone by sea or by an amphibious move; true when it stands on the hex.
bool AIMoveUnitByWater(UnitId unit, Hex hex);
// The same, only for a hex within the unit's moves and a way no longer than them; one attempt.
bool AIMoveUnitBySea(UnitId unit, Hex hex);
// Puts the unit alone in the order record, from its hex to the target.
void OrderUnitAlone(UnitId unit, Hex target);
// Carries out the move of the unit alone along the path list, stopping short of an enemy zone of control, and
// fights the battle that the move leads into.
void AIExecuteUnitMove(UnitId unit, Hex hex);

}  // namespace qv
