#pragma once

#include "game/data/ids.h"

// The weekly movement of supply, oil, resources and fuel that the factories need.

namespace qv {

// Balances the four resources between the side's cities and pools, then lets its factories draw their upkeep.
void MoveResources(Side side);
// Charges the side's factories their supply and fuel.
void ConsumeFactorySupply(Side side);
// The nearest location that can spare `amount` resources; the location's last source when it still can, or none can.
CityId FindResourceSource(CityId location, int amount);

}  // namespace qv
