// Stands in for the computer's care of its forces: no division is broken down, no support is handed out, and a
// refit is the replacement phase's.
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/forces/unit_refit.h"
#include "game/turn/supply/replacements.h"

namespace qv {

UnitId AIBreakDownDivision(UnitId unit) { return unit; }
void AssignSovietSupportToUnit(UnitId /*unit*/) {}
void AIRefitUnit(UnitId unit, int percent) { SendReplacementsToUnit(unit, percent); }

}  // namespace qv
