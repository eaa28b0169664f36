// Ports and depots that last only while they are needed.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The highest free city slot above 4000; 0 when there is none.
CityId FindFreeCitySlotFromTop();
// Gives a beachhead a port, a depot and an airfield, stocked from the unit that landed there, if any.
void MakeTemporaryPort(Hex hex, Side side, NationId nation, UnitId landingUnit = 0);
// Closes the side's temporary depots that hold no freight.
void RemoveTemporaryDepots(Side side);
// Closes the side's temporary ports; one with an air base stays as that.
void RemoveEmptyTemporaryPorts(Side side);

}  // namespace qv
