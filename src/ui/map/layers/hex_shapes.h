// The hex shapes that the map's highlights are drawn from.
#pragma once

#include "engine/gfx/box_cache.h"

namespace qv {

// One cache for each way a hex is marked: shaded inside its outline, shaded whole, and the selected hex's ring
// around its inside.
struct MapHexShapes {
  BoxCache inset{BoxKind::Callout};
  BoxCache full{BoxKind::Callout};
  BoxCache marker{BoxKind::Callout};
};

MapHexShapes& HexShapes();

// Gives the ring of each hex size that the zoom steps draw its thickness. Run at start-up, before the map draws.
void SetHexShapeBorders();

}  // namespace qv
