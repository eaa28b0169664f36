#pragma once

#include "game/data/ids.h"

namespace qv {

// Whether an air group may be given that aircraft model.
bool CanGroupUseAircraft(AirGroupId group, AircraftId aircraft);
// Asks the player, then swaps the group's aircraft for that model's from the pool; false when nothing changed.
bool ChangeAirGroupAircraft(AirGroupId group, AircraftId aircraft);
// The trained pilots that the group, or the air operational group in focus, could take on.
int CountTrainedPilotCrews(AirGroupId group);

}  // namespace qv
