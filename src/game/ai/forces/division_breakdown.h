#pragma once

#include "game/data/ids.h"

// Breaking divisions down into their regiments for the computer.
namespace qv {

// Breaks an Axis division down where that serves the computer better; the unit to use afterwards.
UnitId AIBreakDownDivision(UnitId unit);

}  // namespace qv
