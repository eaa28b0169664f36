#pragma once

#include "game/data/ids.h"

namespace qv {

// Gives a group its best fitting free pilot, else a new one from its nation's pool as its replacement mode allows.
// `free` (the editor) draws on no pool. Answers 0 for a group that is full or in a theatre box.
PilotId AddPilotToAirGroup(AirGroupId group, bool free = false);
// Whether a pilot has the group's nation and suits its aircraft.
bool PilotFitsAirGroup(PilotId pilot, AirGroupId group);
// Clears every pilot's link to the group.
void DetachPilotsFromGroup(AirGroupId group);
// Raises a group's experience by `step` and random bonuses, toward what its nation reaches at this date.
void GainAirGroupExperience(AirGroupId group, int step);
// Sets the pilot count to the highest used index + 1.
void UpdatePilotCount();
// Closes the gaps of the pilot table, renumbering every reference.
void CompactPilotRecords();

}  // namespace qv
