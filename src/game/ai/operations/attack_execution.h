#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);
// The unit alone attacks the hex. True when the enemy has no combat unit there, or the side holds it after the
// battle; false when the hex holds an OB class 6 unit.
bool AIFightBattleWithUnit(UnitId unit, Hex hex, Side side);

}  // namespace qv
