// Where the computer bases its air commands.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The nearest air base of the side around the hex that has room; 0 when none.
UnitId FindFreeAirBaseNear(Hex hex, Side side);
// A safer air base of the side for groups leaving the hex, as far as `radius` from the enemy where it can; 0 when none.
UnitId FindAirBaseNear(Hex hex, Side side, int radius, bool transport);
// Re-bases the AOG's groups on air bases around the hex, filling each up to `percent` of its room.
void RebaseAirDivNear(AirDivId aog, Hex hex, int percent, bool flag);
// Moves the AOG's groups to the base under the HQ, to the next free base once it is full unless `keepBase`.
void BaseAirGroupsOfAirDiv(AirDivId aog, UnitId base, UnitId hq, bool keepBase);

}  // namespace qv
