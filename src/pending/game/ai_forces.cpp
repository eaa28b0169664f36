// Stands in for the computer's care of its forces: no division is broken down and no support is handed out.
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/forces/soviet_support.h"

namespace qv {

UnitId AIBreakDownDivision(UnitId unit) { return unit; }
void AssignSovietSupportToUnit(UnitId /*unit*/) {}

}  // namespace qv
