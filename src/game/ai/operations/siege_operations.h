#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The Axis side's sieges of enemy hexes.
namespace qv {

// Closes in on the enemy hex; the unit left next to it or in it, 0 when none.
UnitId AISiegeEnemyHex(Hex hex);

}  // namespace qv
