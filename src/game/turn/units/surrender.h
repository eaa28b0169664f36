#pragma once

#include "game/data/ids.h"

// Cut-off units losing heart and giving up.

namespace qv {

// Erodes the morale of the side's stranded units; those that break surrender or are pushed out.
void CheckUnitSurrender(Side side);
// The hexes to the nearest supplied unit of the same side; 999 when there is none.
int NearestSuppliedFriendDistance(UnitId unit);
// Whether a roll finds the unit out of supplies or, when motorized, of fuel.
bool RollSupplyShortfall(UnitId unit);

}  // namespace qv
