#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The computer's own line: the front-point list traced from the hexes of the side that face the enemy, in the order
// in which the line runs, and the pass that makes sure every point holds a combat unit.
namespace qv {

// Moves units in from behind until every point of the side's list holds a combat unit, in three passes.
void FormFrontLine(Side side);
// Traces the front-point list afresh: point 1 on, each hex's own position in gAITargetGrid.
void BuildFrontPointList();
// Fills gAIMarkGrid with each front hex's category (1 facing traced enemy ground, 3 by a closed hex, 5 facing the
// enemy, 11 water by the side, 22 by unusable ground, 99 other) and 111 elsewhere.
void MarkFrontHexCategories();
// The hex where a trace of the line starts: an end of the line at water or the map's edge, else the first hex facing
// the enemy; (0, 0) when none. `relaxed` takes the categories up to 9.
Hex FindFrontSeedHex(bool relaxed);
// Puts the unit into a free slot of its hex's front point, or one whose unit has left.
void AddFrontPointUnit(UnitId unit);
// True when the unit already holds a slot of its hex's point, or takes the first slot of a thin point.
bool ClaimFrontPointForUnit(UnitId unit);
// True when the unit is already held for a point of the front line and may not be taken from it.
bool ClaimFrontPointSlot(UnitId unit);

// Breaks the lone division on the list hex into its parts and puts them on the points or hexes beside it that lack a
// combat unit; `strict` wants two such hexes.
void SplitDivisionToFillLine(Hex hex, bool strict);

// Carries the line on from the unit's hex along the front.
void AIExtendLineFromUnitHex(UnitId unit);
// Traces the side to move's front line afresh into the front-point list.
void BuildFrontPointList();

}  // namespace qv
