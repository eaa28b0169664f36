#pragma once

#include "game/data/ids.h"

namespace qv {

// Adds an air group's row to the scrolling list of an air base's detail display.
void DrawAirUnitRow(AirGroupId group, UnitId base, int row, int lineHeight, int top);

}  // namespace qv
