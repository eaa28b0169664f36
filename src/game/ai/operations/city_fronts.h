#pragma once

#include "game/data/ids.h"

// The Soviet side's fronts around its cities, and the discipline of the line that both sides keep.

namespace qv {

// Steps the side's units back from hexes where they stand exposed. The result is of no use to the callers.
int PullExposedUnitsBack(Side side);

}  // namespace qv
