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

// The map's one set of hex shapes.
MapHexShapes& HexShapes();

// Sets how thick the ring is at each hex size that a zoom draws. Run at start-up, before the map first draws: a shape
// already drawn keeps its ring.
void SetHexShapeBorders();

}  // namespace qv
