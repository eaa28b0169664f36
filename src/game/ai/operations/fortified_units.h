#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Fortified units that the computer builds on its hexes.
namespace qv {

// Builds a fortified unit of the nation on a hex that the side controls; its id, 0 when none was built.
UnitId AIBuildFortifiedUnit(Hex hex, Side side, NationId nation);

}  // namespace qv
