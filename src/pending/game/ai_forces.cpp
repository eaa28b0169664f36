// Stands in for the computer's care of its forces: no division is broken down, no support is handed
// out, no unit changes its HQ, and a refit is an ordinary issue of replacements.
#include "game/ai/forces/division_breakdown.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/soviet_support.h"
#include "game/ai/forces/unit_refit.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "game/turn/supply/replacements.h"

namespace qv {

UnitId AIBreakDownDivision(UnitId unit) { return unit; }
void AssignSovietSupportToUnit(UnitId /*unit*/) {}
bool AITryAttachUnitToHq(UnitId /*unit*/, UnitId /*hq*/) { return false; }
void AIRefitUnit(UnitId unit, int percent) { SendReplacementsToUnit(unit, percent); }

int CountOnMapUnitsWithSuffix(NationId nation, std::string_view text) {
  int count = 0;
  for (const UnitId id : UnitIds()) {
    count += gUnits[id].nat == nation && IsUnitOnMap(id) && ToeOf(id).suffix.contains(text) ? 1 : 0;
  }
  return count;
}

}  // namespace qv
