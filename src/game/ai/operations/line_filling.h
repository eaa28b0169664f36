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
// The side's unit on its network nearest to the hex, within `limit` hexes; 0 when none.
UnitId FindNearestTracedUnit(Hex hex, Side side, int limit);
// Fills the side's hexes around the hex, out to `rings`, with units of the HQ; `filter` a mark of gAIMarkGrid that the
// filled hexes must carry (0 any). The number of units placed.
int AIFillLineAroundHex(Hex hex, UnitId unit, int rings, int filter);
// The strongest free unit of the command (0 any) of at least `leastSize` for the hex; 0 when none.
UnitId PickStrongUnitForHex(Hex hex, UnitId commandUnit, int leastSize);
// The distance from a unit or a city location (16,384 plus its id) to the nearest enemy objective unit.
int NearestObjectiveUnitDistance(int unitOrLocation);

}  // namespace qv
