#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
// The Axis sieges of enemy-held cities; the result is of no use to the callers.
namespace qv {

int RunAxisSiegeOps();

// Closes in on the enemy hex; the unit left next to it or in it, 0 when none.
UnitId AISiegeEnemyHex(Hex hex);

}  // namespace qv
