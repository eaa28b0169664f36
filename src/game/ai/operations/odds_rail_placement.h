#pragma once

#include "engine/hex.h"
#include "game/data/sides.h"

// The odds of the attack that is being gathered, and what rail routes and placements ask.
namespace qv {

// The base odds of the listed attackers against the hex: below 2 no attack is made, from 20 on it goes without
// support.
int AttackListOddsAgainstHex(Hex hex);
// The side's neighbours of the hex on a quiet stretch of rail (with `mode`), at least 1.
int CountQuietRailNeighbours(Hex hex, Side side, int mode);

}  // namespace qv
