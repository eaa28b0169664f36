#pragma once

#include "game/data/ids.h"

// The weekly recovery of morale, fatigue and damaged elements, and the supplies that units eat.

namespace qv {

// Rests, repairs and feeds the side's units.
void ReduceUnitFatigue(Side side);
// The pounds of supplies that the unit uses in a full week.
int UnitSupplyUse(UnitId unit);
// Moves the unit's morale a random step up towards its nation's norm.
void RaiseUnitMorale(UnitId unit);

}  // namespace qv
