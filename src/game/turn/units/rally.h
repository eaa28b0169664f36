#pragma once

#include "game/data/ids.h"

// The fate of routed units.

namespace qv {

// Lets the unit rally, stay routed or dissolve.
void RallyRoutedUnit(UnitId unit);

}  // namespace qv
