#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The side's reserve box, from which the computer brings units back to the map.
namespace qv {

// Brings a unit of the kind (a picker's code) for the HQ out of the reserve box onto or near the hex; the unit
// placed, 0 when none.
UnitId PullUnitFromReserveBox(Hex hex, UnitId hq, int kind);

}  // namespace qv
