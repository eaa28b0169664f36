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
// The neighbours of the hex that hold units of the side, 0 to 6.
int CountNeighboursWithOwnUnits(Hex hex, Side side);
// Reinforces the side to move's hexes of the box between the corners by the pattern.
void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern);
// Moves the unit toward the hex over land (or by sea); the path steps reached, 0 when refused or without a path.
int AIMoveUnitOverland(UnitId unit, Hex hex);

}  // namespace qv
