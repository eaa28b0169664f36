#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// How the computer holds a hex: who stays, who makes room, and which unit it brings up. A front unit given to a
// picker (0 for none) keeps it to the units of that unit's front and, unless stated, to those of no front.
namespace qv {

// Every combat unit on the hex that is not locked is tasked to stay, and spends its moves; one that has not moved
// is fully prepared.
void HoldUnitsInHex(Hex hex);
// Disbands the static fort units on a hex of the network (not the city forts, nor a few built-in fortress lines).
void DisbandType20UnitsInHex(Hex hex);
// From a stack of 3 or more of the side's units, sends the least useful one back near the hex to refit or rest.
// With a front, units of other fronts go first.
void AIThinStackInHex(Hex hex, Side side, int front);
// The free unit with the best attack strength for its distance to the hex, of at least `leastSize`; 0 for none.
UnitId PickUnitForHexByStrength(Hex hex, UnitId frontUnit, int leastSize);
// The nearest unit that can reach the hex this turn, which makes the hex its move target; 0 for none.
UnitId PickUnitForHexByDistance(Hex hex, UnitId frontUnit, int leastSize);
// The nearest free unit for the hex, in up to five ever less choosy passes. `strict` wants fresh units with moves
// to spare, and weighs the enemy's nearness; otherwise a unit needs `sparePoints` moves beyond its distance.
UnitId FindNearestFreeUnitForHex(Hex hex, UnitId frontUnit, int leastSize, bool strict, int sparePoints);

// Brings the nearest suitable unit onto the hex in up to three ever wider searches, tasks it and returns it; 0 for
// none. `adjacent` skips the test of a distant placement.
UnitId AIBringUnitsToHex(Hex hex, bool adjacent);
// Sends a unit of the kind that `kindCode` asks for (a least size, the mobile units only, or one nation) toward the
// hex and returns it; 0 for none. `strict` always puts it on the hex when the rules allow.
UnitId AISendUnitsToHex(Hex hex, UnitId frontUnit, int kindCode, bool strict);
// Makes sure that a hex of the side within 20 hexes of the enemy has a garrison that stays; `lock` locks it there.
void AIGarrisonHex(Hex hex, bool lock);
// Garrisons a threatened hex of the side and brings up to three units to it. Returns the rings to the enemy when they
// are at least `distance`, else the side's combat units on the hex.
int AIReinforceHex(Hex hex, int front, int distance);

}  // namespace qv
