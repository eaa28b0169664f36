#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The side's best hex in growing rings from `radiusCode` (+ 100: only its home ground); (0, 0) when none. A positive
// `mode` is the number of combat units that makes a hex too full; otherwise none may be in or next to it.
Hex FindPlacementHexNear(Hex centre, Side side, int mode, int radiusCode, int leastInfluence);
// The best safe city of the side to move for units in a hex; 0 when none.
CityId PickDestinationCity(Hex from);
// Floods the side's network from a hex, adding one more source to the distances already found.
// Side 0 is the side to move. `mode` is the `motorized` of the unit that prices the land, or 2 for one on foot that
// mountains do not stop. No hex is added while `limit` are open.
void FloodHexGridFrom(Hex source, Side side, int startValue, int mode, bool stopAtEnemyZone, int limit);
// The same, as the only source.
void FloodNetworkFrom(Hex source, Side side, int startValue, int mode, bool stopAtEnemyZone, int limit);

}  // namespace qv
