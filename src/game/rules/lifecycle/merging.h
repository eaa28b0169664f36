// Two units become one.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// Merges the unit into a like unit of the order record that has room for it, for an admin point, or says why not.
void MergeUnitsInHex(UnitId selected);
// Moves the elements and stocks of `from` into `into`, and deletes `from`.
void MergeUnits(UnitId into, UnitId from);
// Merges into the unit every other unit on its hex whose full name contains the text.
void AbsorbHexUnitsByName(UnitId unit, std::string_view text);
// The truncated mean; weights that total 0 or less divide by 1.
int WeightedAverage(int first, int firstWeight, int second, int secondWeight);

}  // namespace qv
