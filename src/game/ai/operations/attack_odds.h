#pragma once

#include "engine/hex.h"
#include "game/data/sides.h"

// Whether an attack on a hex is worth making.
namespace qv {

// True when the side's stack on the `from` hex suffices to attack the hex.
bool HasAttackOddsForHex(Hex from, Hex hex, Side side);

}  // namespace qv
