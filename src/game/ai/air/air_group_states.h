// The computer's care of a side's air groups each turn: old reserve groups disbanded, the tired rested, the weak
// sent back to the reserve, and the night settings.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Runs the upkeep for the side's groups, once a turn before the groups are distributed.
void ManageAIAirGroupStates(Side side);
// Whether the group holds at least three quarters of the aircraft of its AOG and those under it.
bool IsAirGroupBulkOfAirDiv(AirGroupId group);
// Whether the group has fewer than a third (Axis) or half (others) of its authorised aircraft.
bool IsAirGroupHalfStrength(AirGroupId group);
// Stands the group down to rest for the turn, which lifts its morale by 10.
void RestAIAirGroup(AirGroupId group);

}  // namespace qv
