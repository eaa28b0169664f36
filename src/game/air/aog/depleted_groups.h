#pragma once

#include "game/data/ids.h"

// Worn-out groups, and the fresh ones that the reserve holds for them.

namespace qv {

// Swaps each depleted group of the subtree that is free to move (CanSendAirGroupToReserve) for its replacement from
// the reserve.
void RotateDepletedAirGroups(AirDivId div);
// Sends each depleted group of the subtree that is free to move to the reserve.
void SendDepletedAirGroupsToReserve(AirDivId div);

}  // namespace qv
