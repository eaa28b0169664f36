#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The turns that a move between two boxes takes; box 0 is the map.
int TheaterBoxTransferTurns(BoxId from, BoxId to);
// The same for an air group: half, but at least 1.
int AirGroupBoxTransferTurns(BoxId from, BoxId to);
// Whether units from the reserve of the side in play arrive in this hex.
bool IsReserveArrivalHex(Hex hex);
// Whether a unit may leave the theatre box that it is in.
bool IsUnitFreeInTheaterBox(UnitId unit);
// Sends a unit to a box. `keepSchedule` keeps its withdrawals on any move to or from a reserve box.
void SetUnitTransfer(UnitId unit, BoxId to, bool keepSchedule, bool rebuildStacks);
// Sends an air group from its box to another.
void SetAirGroupTransfer(AirGroupId group, BoxId to);
// Asks the player, then sends an Axis unit to the West Front for admin points; false when it stays.
bool SendUnitToWestFront(UnitId unit);

}  // namespace qv
