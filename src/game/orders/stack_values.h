#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The figures written on a stack's top counter.

namespace qv {

// The side's attack or defence value in the hex, in whole points, as far as the side in play can see it.
int HexStackCombatValue(Hex hex, Side side, bool defending);
// The most movement points that a visible unit in the hex has.
int HexStackMovePoints(Hex hex);

// How many support units a combat unit can have attached, 0 to 3.
int SupportUnitCapacity(UnitId unit);

}  // namespace qv
