/*
 * Merges into a unit the others in its hex whose names contain a text. The list is taken once,
 * before the loop, because each merge clears a unit and rebuilds the hex stacks.
 */
#include "game/data/hex_unit_list.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

void AbsorbHexUnitsByName(UnitId unit, std::string_view text) {
  hexUnitList_s units;
  ListUnitsInHex(GetUnitHex(unit), SideFilter::All, &units);
  for (int i = 0; i < units.Size(); ++i) {
    const UnitId other = units.ids[i];
    if (other != unit && UnitNameContains(other, text)) MergeUnits(unit, other);
  }
}

}  // namespace qv
