#pragma once

#include "game/data/ids.h"

// The weekly wear of campaigning.

namespace qv {

// Applies attrition, fatigue and breakdowns to the side's units.
void AddUnitFatigue(Side side);
// The losses of a unit in contact with the enemy. `supplyScale` is 50 to 100.
void ApplyContactAttrition(UnitId unit, int supplyScale);
// The wear of the first winter on an Axis unit.
void ApplyWinterAttrition(UnitId unit);
// Sets the unit's fatigue to the average of its ready elements.
void StoreUnitAverageFatigue(UnitId unit);
// Turns the disruption of the unit's elements into fatigue.
void RemoveUnitDisruption(UnitId unit);

}  // namespace qv
