// Ports and depots that last only while they are needed.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

inline constexpr int kTemporaryPortValue = 200;

// True for the port of a beachhead, on open coast or in a town.
bool IsTemporaryPort(CityId city);
// The highest free city slot above 4000; 0 when there is none.
CityId FindFreeCitySlotFromTop();
// Gives a beachhead a port, a depot and an airfield, stocked from the cargo ships of the task force, if any.
void MakeTemporaryPort(Hex hex, Side side, NationId nation, UnitId taskForce = 0);
// Closes the side's temporary depots that hold no freight.
void RemoveTemporaryDepots(Side side);
// Closes the side's temporary ports that no task force lies off; one with an air base stays as that. True when it
// closed any.
bool RemoveEmptyTemporaryPorts(Side side);

}  // namespace qv
