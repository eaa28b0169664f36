// Two units become one.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Merges the unit into a like unit of the order record that has room for it, for an admin point, or says why not.
void MergeUnitsInHex(UnitId selected);
// Moves the elements and stocks of `from` into `into`, and deletes `from`.
void MergeUnits(UnitId into, UnitId from);
// The truncated mean; weights that total 0 or less divide by 1.
int WeightedAverage(int first, int firstWeight, int second, int secondWeight);

}  // namespace qv
