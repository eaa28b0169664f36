#pragma once

#include "engine/hex.h"

// The fronts that the computer throws into an assault, and the ground it keeps them off.

namespace qv {

// Whether the hex is swamp or forest in a cluster of more than three such hexes (with its neighbours on the map).
bool IsSwampOrForestCluster(Hex hex);

}  // namespace qv
