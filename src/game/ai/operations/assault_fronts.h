#pragma once

#include "engine/hex.h"

// The Soviet phase that thickens the line behind the front points of its fronts before the next offensives.
namespace qv {

// Clears over-stacked front hexes, fills the first, second and third ranks behind each front point with units picked
// by kind, and reinforces or garrisons the point itself. Soviet side only, from 25 October 1941.
void BuildAssaultFronts();
// Whether the hex is swamp or forest with more than three such hexes in it and around it.
bool IsSwampOrForestCluster(Hex hex);

}  // namespace qv
