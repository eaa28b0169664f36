#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// What the computer opponent answers for other rules and the screens.
namespace qv {

// Whether an open hexside leads from the hex to water with a sea zone that the side does not hold.
bool HasUnheldSeaNeighbour(Hex hex, Side side);

// Whether a neighbour of the hex carries the side's rail.
bool HasOwnRailNeighbour(Hex hex, Side side);

}  // namespace qv
