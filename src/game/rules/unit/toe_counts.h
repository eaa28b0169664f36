#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

enum class ToeCountMode { All, OnMap, InTheaterBoxes, Delayed };

// The existing units built from a template; a divided unit or a corps counts once.
int CountUnitsOfOB(ToeId toe, ToeCountMode mode);
// Whether a unit counts toward a template's build limit.
bool UnitCountsForOB(ToeId toe, UnitId unit);
// The admin points that a new unit of a template costs at this date; 0 when none is set.
int OBDatedValue(ToeId toe);
// The men of a template at full strength.
int SumCurrentOBElementValue(ToeId toe);
// A nation's newest available template with this suffix, else with one contained in it; 0 when none.
ToeId FindNewestToeBySuffix(NationId nation, std::string_view suffix);
// Sets each ground element's range to the longest of its weapons.
void UpdateGroundElementRanges();

}  // namespace qv
