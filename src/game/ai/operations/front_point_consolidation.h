#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What a front point holds, and what can strike from it.
namespace qv {

// The summed value of every unit stacked on the hex.
int HexStackValue(Hex hex);
// A free unit near the front point for its hex; 0 when none.
UnitId FindUnitNearFrontPoint(int point);

}  // namespace qv
