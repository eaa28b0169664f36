#pragma once

#include "game/data/ids.h"

// Supply for the units and air groups that are held off the map.

namespace qv {

// Charges the Axis depots and pools for the air groups held off the map.
void SupplyStrategicAirGroups();
// The unit's own Axis depot when it can send `amount` loads, else one near the Axis base line. `unit` may be 0.
CityId FindAxisSupplyDepot(UnitId unit, int amount);
// Gives the held units a supply priority that follows the state of the front.
void SetHeldUnitsPriority();

}  // namespace qv
