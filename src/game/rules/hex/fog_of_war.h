// What the fog of war keeps from a player.
#pragma once

#include "engine/hex.h"

namespace qv {

// True when a unit, or a city given by its location id, is hidden from the side that would look at it.
bool FogOfWarHides(int unitOrLocation);
// True when the side to move may not see what stands in the hex.
bool IsHexContentHidden(Hex hex);
// True when the hex holds a unit that the fog hides and whose detection level is below 5.
bool HexHasHiddenLowDetectionUnit(Hex hex);
// True when the map, with its present layers, shows a unit in the hex.
bool HexHasVisibleUnit(Hex hex);

}  // namespace qv
