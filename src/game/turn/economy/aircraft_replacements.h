#pragma once

#include "game/data/ids.h"

// The weekly replacement, repair and writing off of planes.

namespace qv {

// Pass 1 carries out pending transfers and refills the side's bases; pass 2 also serves its air groups.
void RunAviationSupplySupport(Side side, int pass);
// Gives the group a ready plane from the pool; false when there is none, no room or no pilot for it.
bool AddPlaneToAirGroup(AirGroupId group);

}  // namespace qv
