// Stands in for the computer's care of its forces: no division is broken down, no support is handed
// out and no unit changes its HQ.
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/soviet_support.h"

namespace qv {

UnitId AIBreakDownDivision(UnitId unit) { return unit; }
void AssignSovietSupportToUnit(UnitId /*unit*/) {}
bool AITryAttachUnitToHq(UnitId /*unit*/, UnitId /*hq*/) { return false; }

}  // namespace qv
