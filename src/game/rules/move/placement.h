// Where a unit may stand, and putting it there.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct hexUnitList_s;

// The most units that may end a move in one hex.
inline constexpr int kStackingLimit = 3;

// True when the hex is open to the unit's side and nation. Hands a city there to the hex's controller on the way.
bool CanUnitEnterHex(UnitId unit, Hex hex);
// The same for a unit that is taken to be of that side.
bool CanUnitEnterHex(UnitId unit, Side side, Hex hex);
// True when every selected unit may enter the hex and, with `testStacking`, there is room for them all.
bool StackCanEnterHex(Hex hex, bool testStacking);
// False only for a ferry hex that the unit, taken to be of `unitSide` with `sideToMove` to move, could not leave on
// another side than the one it came from.
bool FerryHexHasExit(UnitId unit, Side unitSide, Side sideToMove, Hex hex, Hex from);

// Puts the unit on the hex if it may stand there, and rebuilds the stacks. A column below 1 takes it off the map.
void MoveUnitToHex(UnitId unit, Hex hex);
// Puts the flagged units on the hex while it holds fewer than four; with `queue`, only makes it their target.
void MoveListedUnitsToHex(const hexUnitList_s& list, Hex hex, bool queue = false);

}  // namespace qv
