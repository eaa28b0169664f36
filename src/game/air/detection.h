#pragma once

#include "game/data/ids.h"

namespace qv {

// Changes the detection level of a unit, or of a city named as 16,384 + its id, within 0..10 and any maximum of its
// own. A unit that is not on the map is left alone.
void ChangeDetectionLevel(int unitOrCity, int delta);
// Drops what the enemy believes of the unit's combat values and flak, so that it is estimated afresh when next shown.
void ForgetEnemyEstimates(UnitId unit);
// Draws the enemy's missing estimates of the unit's two combat values from the stored true ones, the closer the better
// it is detected. An enemy who plays without fog of war is always given the true ones.
void EstimateCombatValues(UnitId unit);
// Gives each of the side's units on the map that has no trace value yet the one of its hex.
void ApplyHexValuesToUnits(Side side);

}  // namespace qv
