// What units lose to air and sea interdiction.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Rolls the losses of the unit and its attached units against the interdiction of its hex, or against the damage
// stored in the unit, which is used up. `atSea` spares them disruption.
void ApplyInterdictionLosses(UnitId unit, bool atSea, bool useStoredDamage);

}  // namespace qv
