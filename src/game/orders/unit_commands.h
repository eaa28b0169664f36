#pragma once

#include "game/data/ids.h"

// Orders given from a unit's panel. Each asks its questions and tells the player why it refuses.

namespace qv {

// Unloads a unit from trains or ships.
void CheckPortUnloading(UnitId unit);
// Unloads the marked units of the selected stack that are on trains and can pay for it.
void UnloadSelectedRailUnits();
// Asks how much of its organisation the unit is to be filled to.
void SetMaxToePercent(UnitId unit);
// Has a rail repair unit mend its hex, if it has the movement points.
void RepairRailInHex(UnitId unit);

// Whether a land path leads from a unit to another, or to 16,384 + a city.
bool CanUnitReachHex(UnitId unit, int unitOrCity);
// Whether a unit of `unitToe` can be the component in that slot (negative: any) of a formation of `toe`.
bool IsSourceCompatible(ToeId toe, ToeId unitToe, int slot);

}  // namespace qv
