#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Consolidating the points of the line: the stack measures it uses.
namespace qv {

// The summed size of the controlling side's combat units on the hex, worn units counting half.
int HexStackValue(Hex hex);
// The attack strength of the controlling side's units on the hex that have the moves of their allowance threshold
// (1 or 2) left.
int HexReadyAttackStrength(Hex hex, int threshold);

void ConsolidateFrontPoints(int front);

// The summed defence of the hex's combat units, as the attack planners weigh it.
int HexDefenceStrengthSum(Hex hex);
// A free unit near the front point to hold it; 0 when none.
UnitId FindUnitNearFrontPoint(int point);

}  // namespace qv
