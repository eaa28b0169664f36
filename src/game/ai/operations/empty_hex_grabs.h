#pragma once

#include "game/data/ids.h"

// Takes empty hexes next to the line; `area` below 1 for every front, else the units of that front. Always 0.
namespace qv {

int GrabEmptyHexes(Side side, int area);

}  // namespace qv
