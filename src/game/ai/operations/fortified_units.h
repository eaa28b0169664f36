#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Builds a fortified unit of the nation on a hex that the side holds; its id, or 0 when none was built.
UnitId AIBuildFortifiedUnit(Hex hex, Side side, NationId nation);

}  // namespace qv
