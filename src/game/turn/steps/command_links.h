#pragma once

#include "game/data/ids.h"

// The logistics phase's care of the chain of command.

namespace qv {

// Finds another superior for each army, corps, air base and lesser HQ whose own cannot command it.
void RepairHigherHqs();
// Gives every HQ on the map that has no leader the best one who is free.
void AppointMissingLeaders();
// Raises the morale of each of the side's HQs to the lowest among its combat units.
void ResetHqMorale(Side side);
// Releases the Odessa Military District and the Soviet air bases when the Axis attacks in the south on the first day.
void ThawOdessaDistrictIfInvaded();

}  // namespace qv
