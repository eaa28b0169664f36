#pragma once

#include "game/data/ids.h"

// Leaders killed in action.

namespace qv {

// Rolls for each of the side's commanders, the likelier the nearer the enemy, and replaces those killed.
void LeaderAttrition(Side side);

}  // namespace qv
