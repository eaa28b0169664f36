#pragma once

#include "engine/hex.h"
#include "game/data/sides.h"

// Whether an attack on a hex is worth making.
namespace qv {

// 0 when the side should not attack the hex; 4 or 2 for a thinly held hex; otherwise its attack value over the
// hex's defence value (99 when that is 0).
int AttackOddsForHex(Hex hex, Side side);

}  // namespace qv
