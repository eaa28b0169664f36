#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Cutting off a thinly held enemy bulge in the line with two pincer arms that meet at its centre, and the ground
// tests that keep the front phases out of deep mud and, for the Axis, deep snow.

namespace qv {

// Scans the side's line up to four times for the best weakly held enemy bulge (11 to 119 points and fewer than 16
// hexes across) and cuts off up to three of them. Always 0.
int AssaultEnemyWeakPoints();
// One pincer arm from each end hex toward the meeting hex, each marking its path and filling the line around its
// first enemy hex with the front HQ's units (0: the line filling chooses).
void AIRunPincerAttack(Hex first, Hex meeting, UnitId firstHq, UnitId secondHq, Hex second);
// Whether the ground of front point `point` lets the side to move attack; false for an index above 19,999.
bool IsFrontPointGroundFit(int point);
// Whether the hex's ground lets the side to move attack: not heavy mud, nor for the Axis heavy snow.
bool IsHexGroundFitForAI(Hex hex);

}  // namespace qv
