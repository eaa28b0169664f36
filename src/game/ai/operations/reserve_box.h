#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The side's reserve box, as a source of units for the line.
namespace qv {

// Brings a unit of the HQ (0 any) of the kind out of the side's reserve box onto or toward the hex; 0 when none.
UnitId PullUnitFromReserveBox(Hex hex, UnitId hq, int kind);

}  // namespace qv
