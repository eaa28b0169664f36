#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Moves the side's cut-off units out of their pockets, or relieves them.
namespace qv {

void MoveIsolatedUnits(Side side);

// Scans the pocket around the unit (marking the side's units in it) for the enemy hex where a breakout goes best,
// and returns the pocket hex next to it; (0, 0) when none. A pocket of more than 7 hexes has its perimeter manned.
Hex FindPocketBreakoutHex(UnitId unit);
// Fills the threatened hexes of the pocket around the hex with the pocket's own units, and holds them there.
void ManPocketPerimeter(Hex centre);

}  // namespace qv
