#pragma once

#include "game/data/ids.h"

// Worn-out groups, and the fresh ones that the reserve holds for them.

namespace qv {

// Whether a group may leave its base now: it has not flown or arrived this turn, stands on a base on the map and in
// a hex that the supply trace reaches.
bool IsAirGroupFreeToMove(AirGroupId group);
// Swaps each depleted group of the subtree that is free to move for its replacement from the reserve.
void RotateDepletedAirGroups(AirDivId div);
// Sends each depleted group of the subtree that is free to move to the reserve.
void SendDepletedAirGroupsToReserve(AirDivId div);

}  // namespace qv
