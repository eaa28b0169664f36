#pragma once

#include "engine/gfx/geometry.h"
#include "engine/hex.h"

namespace qv {

struct hexUnitList_s;

// The pointer has moved to a point of the screen: `gHoverText` describes what the map shows there, or is emptied.
void HoverOverMap(Point pointer);
// The same for a hex that is known to be in view, with all its units.
void MapHoverText(Hex hex, const hexUnitList_s& units);

}  // namespace qv
