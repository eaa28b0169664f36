#pragma once

#include "game/data/ids.h"

namespace qv {

// Sends up to `count` elements of one slot of a combat unit back to the pools with their men, the damaged ones first.
void ReturnSlotElementsToPool(UnitId unit, int slot, int count);

}  // namespace qv
