#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Driving one HQ's units from a hex to a target along a planned route, hex by hex.

namespace qv {

// Walks the route from `start` toward `target`, at each hex bringing a unit onto it, filling the line around it,
// striking it from the hex behind it or attacking its neighbours, as the control of the two hexes asks; a hex that
// changes hands starts the walk again. Once the target is taken the push goes on to `secondTarget` (none when a
// coordinate is below 1). HQ 0 leaves out the strikes that need a lead unit.
void AIPushToTargetAlongPath(Hex start, Hex target, UnitId hq, Hex secondTarget);

}  // namespace qv
