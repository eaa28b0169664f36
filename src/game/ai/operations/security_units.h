#pragma once

#include "game/data/ids.h"

// Security units against what the enemy holds behind the front, and the priorities of the side's cities.
namespace qv {

// Sweeps the map from column 150 eastward and lays siege to, and attacks, the enemy cities and units that stand off
// the side to move's network; then strikes at every enemy city off it.
void MoveSecurityUnits();
// Gives the side's cities their priority (`prim`): 1 to 19 from the built-in levels, then from the scenario's
// objective rows, the later and the higher overriding. Cities of the other side and cities listed nowhere keep it.
void SetCityPriorities(Side side);

}  // namespace qv
