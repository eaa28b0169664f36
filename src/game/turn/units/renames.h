#pragma once

#include "game/data/ids.h"

// Scheduled redesignations. A pattern is a unit or air group record that says what another will become.

namespace qv {

// Applies the pattern to its target, or to the target's sub-units, unless it has expired; then erases it.
void RenameUnitFromTemplate(UnitId pattern);
// The same for an air group, whose planes and pilots go back when its model or role changes.
void RenameAirGroupFromTemplate(AirGroupId pattern, bool quiet);
// Whether applying the pattern would change the unit. `skipPrefix` passes over a sub-unit's "1/".
bool UnitDiffersFromTemplate(UnitId unit, UnitId pattern, bool skipPrefix);
// Gives the unit the pattern's name, TOE and status, and a place, HQ and leader that suit them.
void ApplyUnitTemplate(UnitId unit, UnitId pattern, bool skipPrefix);
// Whether the unit's name, after any sub-unit prefix, does not start with a number.
bool UnitNameStartsWithoutDigit(UnitId unit);

}  // namespace qv
