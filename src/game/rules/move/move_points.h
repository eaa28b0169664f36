// The move points and strategic points of a turn.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The strategic points that going aboard a ship takes.
inline constexpr int kBoardingPoints = 30;

// The unit's allowance before any reduction. Also settles its `motorized` flag.
int BaseMovementAllowance(UnitId unit);
// Gives a unit, or with 0 every unit, its points for the side's new turn.
void ResetMovePointsForTurn(Side side, UnitId unit = 0);
// Lowers whichever of the unit's two kinds of points has been spent less.
void SyncStrategicMove(UnitId unit);

}  // namespace qv
