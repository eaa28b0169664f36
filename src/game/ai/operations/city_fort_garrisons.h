#pragma once

#include "game/data/ids.h"

// The garrisons that the computer keeps in its cities' forts.

namespace qv {

// Garrisons the city with a fort unit of the given weight (0 releases its garrison); `hqCount` and `hq` as the
// callers pass them. Returns the city's fort unit while it keeps a garrison, else 0.
UnitId AIOrganizeCityHQ(CityId city, int weight, int hqCount, UnitId hq);

}  // namespace qv
