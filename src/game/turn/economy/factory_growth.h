#pragma once

#include "game/data/ids.h"

// How factories change between production runs.

namespace qv {

// Applies the changes ordered for the side's factories and retools or closes those whose product has ended.
void UpgradeProduction(Side side);
// Opens the side's factories whose product has come in, and grows the others towards their limit.
void ExpandProduction(Side side);

}  // namespace qv
