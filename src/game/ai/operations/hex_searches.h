#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// Searches for a hex of a kind around a point, and the marks and counts of hexes that the phases share. All are for
// the side to move unless they take a side.
namespace qv {

// The nearest of the kept line targets within 12 hexes that the side reaches and may enter; (0, 0) when none.
Hex NearestFallbackTargetHex(Hex hex);
// The nearest quiet rail hex behind the line, ring by ring out to 60, with its midway hex held; (0, 0) when none.
Hex FindRearRailHex(Hex hex);
// The nearest hex of the side on its network with no enemy next to it; (-1, -1) when none.
Hex FindNearestQuietTracedHex(Hex hex);
// The side's city on its network that the enemy threatens most, 0 when none.
CityId PickThreatenedCity(Side side);
// Marks (78 in gAIMarkGrid) the hex when the enemy of the side to move holds it, and each land neighbour it holds.
void MarkEnemyHexAndNeighbours(Hex hex);
// Whether a neighbour carries a front point.
bool HasFrontPointNeighbour(Hex hex);
// The land neighbours on the map that the side holds with at least one of its combat units.
int CountNeighboursWithOwnUnits(Hex hex, Side side);

}  // namespace qv
