#pragma once

#include "engine/hex.h"
// Gathers the Soviet assault fronts on their targets.
namespace qv {

void BuildAssaultFronts();

// Whether the hex is swamp or forest with more than three such hexes in it and around it.
bool IsSwampOrForestCluster(Hex hex);

}  // namespace qv
