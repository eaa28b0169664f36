#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The operations' own ways of moving a unit.
namespace qv {

// Moves a unit toward a hex by the fitting method: strategically when worth it, else by sea or on foot.
void AIMoveUnitTowardHex(UnitId unit, Hex hex);
// Plans the unit's way to the hex and follows it as far as its moves allow.
void AIMoveUnitByPath(UnitId unit, Hex hex);
// Marks (78 in gAIMarkGrid) the hex when the enemy of the side to move holds it, and each land neighbour it holds.
void MarkEnemyHexAndNeighbours(Hex hex);
// Reinforces the Soviet cities that the November 1941 offensive threatens, in that month only.
void ReinforceNovember1941Cities();

}  // namespace qv
