#pragma once

#include "game/data/ids.h"

// What counts down each week besides the ground units.

namespace qv {

// Makes the leaders of both sides available whose date has come and whose nation is still in the war.
void UpdateLeaderAvailability();
// Applies the side's due air group renames and brings in the groups whose time has come.
void CountDownAirGroups(Side side);
// Ages the photographs of the side's cities and advances the factories being built there.
void CountDownCities(Side side);
// Advances the training of the side's pilots.
void CountDownPilots(Side side);

}  // namespace qv
