#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
// Pincer assaults on the weak points of the enemy line, for the side to move; the result is always 0.
namespace qv {

int AssaultEnemyWeakPoints();

// One pincer arm from each end hex toward the meeting hex, each marking its path and filling the line around its
// first enemy hex with the front HQ's units (0: the line filling chooses).
void AIRunPincerAttack(Hex first, Hex meeting, UnitId firstHq, UnitId secondHq, Hex second);
// Whether the ground of front point `point` lets the side to move attack; false for an index above 19,999.
bool IsFrontPointGroundFit(int point);
// Whether the hex's ground lets the side to move attack: not heavy mud, nor for the Axis heavy snow.
bool IsHexGroundFitForAI(Hex hex);

}  // namespace qv
