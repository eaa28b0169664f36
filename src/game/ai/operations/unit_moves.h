#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The operations' own ways of moving a unit, and of placing an HQ beside its units.
namespace qv {

// Moves a unit toward a hex by the fitting method: strategically when worth it, else by sea or on foot. Nothing
// for a unit that the computer may not move.
void AIMoveUnitTowardHex(UnitId unit, Hex hex);
// Plans the unit's way to the hex and follows it as far as its move points allow, fighting the battle that the
// move leads into.
void AIMoveUnitByPath(UnitId unit, Hex hex);
// Marches the unit toward the hex by land; the path steps it reached (1 after a sea move, 0 when refused or no path).
int AIMoveUnitOverland(UnitId unit, Hex hex);
// Reinforces the hexes of the block x0 <= x < x1, y0 <= y < y1 that touch the enemy, on one side of its diagonal by
// the pattern (1 and 2 west, 3 and 4 east; 0 the whole block).
void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern);
// Marks (78 in gAIMarkGrid) the hex when the enemy of the side to move holds it, and each land neighbour it holds.
void MarkEnemyHexAndNeighbours(Hex hex);
// Reinforces the Soviet cities that the November 1941 offensive threatens, in that month only.
void ReinforceNovember1941Cities();

// Walks the unit overland toward the hex one path step at a time, past crowded and enemy hexes, striking from the
// enemy's zones of control on the way. The steps made: 1 after a sea move, 0 when refused or without a path.
int AIMoveUnitOverland(UnitId unit, Hex hex);
// Whether the hex lies more than 12 hexes from both the contact and the stop hex of the unit's front.
bool IsFarFromFrontHexes(UnitId unit, Hex hex);
// Moves the HQ next to its units around the hex: onto the hex when it has room, else onto the neighbour where most
// of them stand. Not for an HQ of a front, nor before the second turn.
void AIPlaceHQNearHex(UnitId hq, Hex hex);

// The neighbours of the hex that hold units of the side, 0 to 6.
int CountNeighboursWithOwnUnits(Hex hex, Side side);
// Reinforces the side to move's hexes of the box between the corners by the pattern.
void ReinforceBandHexes(Hex northWest, Hex southEast, int pattern);

}  // namespace qv
