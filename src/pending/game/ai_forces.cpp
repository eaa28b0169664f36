// Stands in for the computer's breaking down of divisions: none is broken down.
#include "game/ai/forces/division_breakdown.h"

namespace qv {

UnitId AIBreakDownDivision(UnitId unit) { return unit; }

}  // namespace qv
