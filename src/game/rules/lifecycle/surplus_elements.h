#pragma once

#include "game/data/ids.h"

namespace qv {

// Sends up to `count` elements of one slot of a combat unit back to the pools with their men, the damaged ones first.
void ReturnSlotElementsToPool(UnitId unit, int slot, int count);

// Credits the pools with all the trucks, elements and men of a unit that is about to be cleared. The trucks bring their
// freight to the city.
void ReturnUnitToPools(UnitId unit, CityId city);

}  // namespace qv
