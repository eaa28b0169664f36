#pragma once

#include "game/data/ids.h"

// Evening out the stretches of the line between neighbouring fronts.
namespace qv {

// Counts the empty points and the combat units of each active front's stretch, then moves the boundary between
// neighbouring middle fronts, one point at a time, from the front with more empty points to the other until the two
// are level. No unit moves.
void MoveReserves(Side side);

}  // namespace qv
