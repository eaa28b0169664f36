#pragma once

#include "game/data/ids.h"

// Small unit operations shared by logistics, combat and the computer opponent.

namespace qv {

// Whether the unit is an engineer or construction unit.
bool IsUnitObType15Or16(UnitId unit);
// Whether the unit has no TOE or no elements. A city fort is never empty.
bool IsUnitEmpty(UnitId unit);
// Puts a unit that is inside a fort on the fort's hex.
void DetachUnitFromCarrier(UnitId unit);
// The nearest city of the unit's side that is linked to the main network, or 0.
CityId NearestLinkedOwnCity(UnitId unit);
// Gives a moving HQ the trucks for its stocks, or leaves the stocks behind.
void HqStockAndTruckUpkeep(UnitId hq, int movesUsed);

}  // namespace qv
