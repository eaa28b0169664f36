#pragma once

#include "game/data/ids.h"

// The flow of trucks between the depots and the pool.

namespace qv {

// Shifts trucks to the busier rail yards nearer the front.
void RedistributeDepotTrucks(Side side);
// Returns idle trucks to the pool, more of them when the pool is low.
void ReturnDepotTrucksToPool(Side side);

}  // namespace qv
