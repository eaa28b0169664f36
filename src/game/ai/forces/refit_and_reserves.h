#pragma once

#include "game/data/ids.h"

// Refits, merges and releases of the side to move's worn units.
namespace qv {

void RunSovietRefitCycle();
void MergeWeakUnitsInHex();
// Repairs the damaged elements of a unit from the pools.
void RepairDamagedElements(UnitId unit);

}  // namespace qv
