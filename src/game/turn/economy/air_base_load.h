#pragma once

#include "game/data/ids.h"
#include "game/data/table.h"

// The support loads of all air bases at once, for the steps that go through them all.

namespace qv {

// By unit id, what AirBaseSupportLoad answers for kBasedAirGroups or kBasedAndIncomingAirGroups. Resizes no base.
Vector<int> AirBaseSupportLoads(AirGroupId counted);
// Gives a base that sizes itself the TOE limit that goes with its load.
void ResizeAutomaticAirBase(UnitId base, int load);
// The group's authorised aircraft, where a profile that gives none stands for 16.
int AuthorisedPlanes(AirGroupId group);

}  // namespace qv
