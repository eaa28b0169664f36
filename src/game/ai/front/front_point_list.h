#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The front-point list afresh: the hexes along which the side to move meets its enemy, traced from one end of the
// front to the other, and the questions about hexes that the tracing asks.
namespace qv {

// Rebuilds the list for the side. With `considerEnemyHexes` undefended enemy hexes next to the side's traced units
// are occupied on the way.
void RefreshFrontPointList(Side side, bool considerEnemyHexes);
// Takes an undefended enemy hex next to the side's traced units: by control when the side surrounds it, else by
// sending the first unit that can reach it.
void AIOccupyUndefendedEnemyHex(Hex hex, Side side);
// The traced land neighbours held by the enemy of `side` that are crossable toward the hex, 0 to 6.
int CountCrossableTracedNeighbours(Hex hex, Side side);
// Whether the hex's city, or that of an enemy-held neighbour, is an enemy port.
bool IsNearEnemyPort(Hex hex, Side side);
// Whether the hex is neutral land, closed or of a nation that neither side may enter.
bool IsNeutralOrUnusableHex(Hex hex);
// Whether a neighbour is.
bool BordersNeutralOrUnusableHex(Hex hex);

}  // namespace qv
