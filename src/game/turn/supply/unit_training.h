#pragma once

#include "game/data/ids.h"

// Weekly training, and the return of damaged elements to service or the rear.

namespace qv {

// Trains the side's elements and sends damaged ones back. `refitWithdrawing` puts units about to leave on refit.
void TrainUnitsAndReturnDamaged(Side side, bool refitWithdrawing);
// From October 1942, Axis units turn spare support squads into infantry.
void RepairInfantryWithSupportSquads();

}  // namespace qv
