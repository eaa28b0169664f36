#pragma once

// What a load resets and mends in the air groups and their pilots.

namespace qv {

// Gives every group the standard duty of its place and its aircraft.
void ResetAirGroupTurnStates();
// Works out the experience and fatigue of the groups on the map from their pilots.
void RefreshAirGroupPilotAverages();
// Corrects each group's count of pilots, frees the pilots of groups that are gone, and gives the others their role.
void RepairAirGroupPilots();

}  // namespace qv
