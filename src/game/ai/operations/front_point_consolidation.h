#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What a front point holds, and what can strike from it.
namespace qv {

// The summed defence of the hex's combat units, as the attack planners weigh it.
int HexDefenceStrengthSum(Hex hex);
// The attack strength of the side to move's units on the hex that are ready for a battle of the kind (1 or 2).
int HexReadyAttackStrength(Hex hex, int battleKind);
// The summed value of every unit stacked on the hex.
int HexStackValue(Hex hex);
// A free unit near the front point to hold it; 0 when none.
UnitId FindUnitNearFrontPoint(int point);

}  // namespace qv
