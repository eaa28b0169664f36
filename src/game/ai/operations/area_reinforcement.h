#pragma once

#include "engine/hex.h"

// Reinforcing the side to move's hexes across an area: a box, a diagonal band of a box, and the cities that the
// Soviet side must hold in November 1941. Boxes run from the first corner to before the second.
namespace qv {

// Brings units to the front and second-line hexes of the box, no hex above three of the side's units; marks each
// hex it weighs with 78 in gAIMarkGrid.
void ReinforceAreaHexes(Hex northWest, Hex southEast);
// Reinforces the hexes of the box's band (pattern 1 and 2 west of its diagonal, 3 and 4 east of it, the others the
// whole box) that face the enemy or a closed hex.
void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern);
// In November 1941 only: reinforces the Soviet cities of the line before Moscow that are on the network.
void ReinforceNovember1941Cities();

}  // namespace qv
