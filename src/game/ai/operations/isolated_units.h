#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Pockets: the side's own hexes that the network reaches from a unit cut off from its supply sources. The supply of
// a pocket from the stores of its cities is the logistics step's (pocket_supply.cpp); this is its relief.
namespace qv {

// For each cut-off unit of the side: mans a large pocket's perimeter, brings a relief column from outside along a
// path of at most 9 hexes through the side's lines, and attacks toward the pocket.
void MoveIsolatedUnits(Side side);
// Scans the pocket around the unit (marking the side's units in it) for the enemy hex where a breakout goes best,
// and returns the pocket hex next to it; (0, 0) when none. A pocket of more than 7 hexes has its perimeter manned.
Hex FindPocketBreakoutHex(UnitId unit);
// Fills the threatened hexes of the pocket around the hex with the pocket's own units, and holds them there.
void ManPocketPerimeter(Hex centre);

}  // namespace qv
