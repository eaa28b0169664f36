#pragma once

#include "game/data/ids.h"

// What units in contact learn of each other.

namespace qv {

// Lets every unit's detection fade, and raises it along the front.
void AutoLandRecon();
// The scouting strength of the unit's ready elements.
int ReconStrength(UnitId unit);

}  // namespace qv
