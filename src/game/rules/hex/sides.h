// Who is on which side.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The side that a nation fights for: 1, 2, 3 (the Western Allies) or 0.
Side NationSide(NationId nation);
// Rewrites the unit's side from its nation, and answers it.
Side RefreshUnitSide(UnitId unit);
// The same, telling whether that is not the side to move.
bool UnitIsEnemyOfCurrentSide(UnitId unit);
// True when no human plays.
bool BothSidesAreComputer();

}  // namespace qv
