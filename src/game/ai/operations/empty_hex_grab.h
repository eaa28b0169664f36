#pragma once

#include "game/data/ids.h"

// Taking the hexes next to the line that the enemy holds or contests but has no combat unit on: hexes won by moving
// in, without a battle.

namespace qv {

// Every front (area below 1) or only the units of front record `area`: the side's free combat units step from hex to
// hex into empty enemy ground while they have moves, toward the enemy's rear, in passes until one moves nobody.
// Always 0.
int GrabEmptyHexes(Side side, int area);

}  // namespace qv
