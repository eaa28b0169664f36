// What becomes of the units' vehicles once the week's supplies have been delivered.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Gives refitting motorized units that are badly short half of the vehicles they lack, from a depot.
void RefitUnitsTakeDepotVehicles(Side side);
// Gives units back the vehicles that they lent out, less those worn out, and takes away any large surplus.
void ReturnTrucksUsedInMovement(Side side);

}  // namespace qv
