#pragma once

#include "game/data/ids.h"

// The fort garrisons that hold the computer's cities.
namespace qv {

// Raises or tops up the city's garrison (fort) unit to the strength with units of the HQ; mode 999 with strength 0
// releases it. The garrison unit, or 0.
UnitId AIOrganizeCityHQ(CityId city, int strength, int mode, UnitId hq);

}  // namespace qv
