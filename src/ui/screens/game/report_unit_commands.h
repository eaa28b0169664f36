#pragma once

#include "game/data/ids.h"

namespace qv {

// A click in the "Status" column of the Commander's Report's unit table: steps the unit from no status to refit, to
// reserve when it may be held in reserve, and back, then rebuilds the screen in front. A locked unit keeps its status.
void CycleUnitRefitReserve(UnitId unit);

}  // namespace qv
