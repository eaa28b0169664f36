#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The operations' own ways of moving a unit.
namespace qv {

// Moves a unit toward a hex by the fitting method: strategically when worth it, else by sea or on foot.
void AIMoveUnitTowardHex(UnitId unit, Hex hex);
// Plans the unit's way to the hex and follows it as far as its moves allow.
void AIMoveUnitByPath(UnitId unit, Hex hex);
// Marches the unit toward the hex by land; the path steps it reached (1 after a sea move, 0 when refused or no path).
int AIMoveUnitOverland(UnitId unit, Hex hex);
// Reinforces the hexes of the block x0 <= x < x1, y0 <= y < y1 that touch the enemy, on one side of its diagonal by
// the pattern (1 and 2 west, 3 and 4 east; 0 the whole block).
void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern);
// Marks (78 in gAIMarkGrid) the hex when the enemy of the side to move holds it, and each land neighbour it holds.
void MarkEnemyHexAndNeighbours(Hex hex);

}  // namespace qv
