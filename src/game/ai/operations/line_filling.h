#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The pickers that fill the hexes of the line with units.
namespace qv {

// A free reserve unit of the command (0 any) of at least `leastSize` for the hex; 0 when none.
UnitId PickReserveUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool fullStrength);
// A unit of the line of the command for the hex, of at least `leastSize`; 0 when none.
UnitId PickLineUnitForHex(Hex hex, UnitId commandUnit, int leastSize);
// A motorized unit of the command for the hex, of at least `leastSize`; 0 when none.
UnitId PickMotorizedUnitForHex(Hex hex, UnitId commandUnit, int leastSize, bool relocate);

}  // namespace qv
