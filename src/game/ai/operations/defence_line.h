#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The line that the computer holds against the enemy.

namespace qv {

// The combat unit on the hex that defends its ground best (of front `frontKey` when that is positive); 0 for none.
UnitId PickBestDefenderInHex(Hex hex, int frontKey);

}  // namespace qv
