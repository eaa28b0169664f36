#pragma once

#include "game/data/ids.h"

// The combat preparation that resting units build up.

namespace qv {

// Raises the preparation of the side's units by the movement that they left unused.
void RaiseCombatPreparation(Side side);
// Whether the HQ is near enough for the unit to prepare at the full rate.
bool HqWithinPreparationRange(UnitId unit, UnitId hq);

}  // namespace qv
