#pragma once

#include "game/data/ids.h"

// The turn driver's care of the German panzer divisions' tank strength.
namespace qv {

// When the division counts at most 174 AFVs, the first free panzer battalion of the fitting template joins it (or
// one in the refit box is marked as refitting).
void AttachPanzerBattalionToDivision(UnitId division);

}  // namespace qv
