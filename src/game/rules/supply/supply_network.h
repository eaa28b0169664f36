// Whether units and hexes are joined to the supply network.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// True for a unit on the map that cannot reach a linked city. A search that does reach one rewrites its `inSupply`.
bool IsUnitIsolated(UnitId unit);
// True when the hex, or a land neighbour of the side, is on the rail network: traced below one move point.
bool IsHexOrNeighbourTraced(Hex hex, Side side);
// The nearest hex, fewer than `steps` away, whose intact rail leads to a linked city; (-1, -1) when none.
Hex FindNearestNetworkRailHex(Side side, Hex start, int steps);

}  // namespace qv
