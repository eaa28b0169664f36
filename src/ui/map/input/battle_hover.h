#pragma once

#include <vector>

#include "engine/hex.h"

namespace qv {

// The battles in the hex that the side in play may see and the filter lets through, ground battles first.
std::vector<int> ListHexBattles(Hex hex);

}  // namespace qv
