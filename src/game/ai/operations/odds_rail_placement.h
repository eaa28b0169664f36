#pragma once

#include "engine/hex.h"
#include "game/data/sides.h"

// What the placements near rail ask of the map.
namespace qv {

// The side's neighbours of the hex on a quiet stretch of rail (with `mode`), at least 1.
int CountQuietRailNeighbours(Hex hex, Side side, int mode);

}  // namespace qv
