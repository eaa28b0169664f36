#pragma once

#include "game/data/ids.h"

// Breaking divisions down into their regiments for the computer.
namespace qv {

// Breaks a division into its three regiments on its hex. Answers the unit to go on with: the division itself when it
// may not be broken down, its third part when it was, 0 when no unit records are free.
UnitId AIBreakDownDivision(UnitId unit);

}  // namespace qv
