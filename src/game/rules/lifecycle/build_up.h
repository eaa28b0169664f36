// Soviet brigades and divisions of one hex combine into divisions and corps.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

struct hexUnitList_s;

// Builds up the first selected unit that can be, then selects what stands in the hex.
void BuildUpSelectedStack();
// Converts the unit to the larger formation and merges its partners into it; false when nothing was built.
bool BuildUpUnit(UnitId unit);
// False, telling a human player why, when a listed unit is due to withdraw.
bool CanUseForBuildUp(const hexUnitList_s& list);
// Merges into the unit the others of its hex whose full name contains the text, up to the first frozen one.
void AbsorbMatchingUnitsInHex(UnitId unit, std::string_view text);

}  // namespace qv
