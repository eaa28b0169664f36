#pragma once

#include "game/data/ids.h"

namespace qv {

// Values the east front forces afresh, each unit and their total, into `gUnitForceTable`.
void ComputeFrontForceValues();
// Sets up the air bases that need it and counts the groups on each.
void RefreshAirBasesAfterLoad();
// A side's output of one element class, of one nation unless that is 0. Kind 0: resources needed; -1 ground
// elements; -2 aircraft.
int SumSideProduction(Side side, int kind, NationId nation);
// The damage of a city's factory slot as the side in play may see it.
int GetLocationValueAsSeen(CityId city, int slot);

}  // namespace qv
