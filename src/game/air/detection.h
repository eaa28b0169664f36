#pragma once

#include "game/data/ids.h"

namespace qv {

// Changes the detection level of a unit, or of a city named as 16,384 + its id, within 0..10 and its own maximum.
// A unit that is not on the map is left alone.
void ChangeDetectionLevel(int unitOrCity, int delta);
// Works out the enemy's estimates of the unit's two combat values from the stored true ones.
void EstimateCombatValues(UnitId unit);
// Gives each of the side's units on the map that has no trace value yet the one of its hex.
void ApplyHexValuesToUnits(Side side);

}  // namespace qv
