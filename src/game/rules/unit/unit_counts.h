// Counts of what a unit holds and of what hangs under an HQ.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// A city fort counts the units that it holds. Attached support units always count with their damaged elements.
int CountUnitMen(UnitId unit, bool withAttached, bool withDamaged);
int CountUnitGuns(UnitId unit, bool withAttached, bool withDamaged);
int CountUnitAfv(UnitId unit, bool withAttached, bool withDamaged);

// The combat-class units on the map directly under the HQ.
int CountOnMapClass1UnitsOfHq(UnitId hq);
// The same, with those of its subordinate HQs while `depth` is below 3.
int CountCombatUnitsUnderHq(UnitId hq, int depth);
// The support units attached to an HQ or a formation.
int CountSupportUnitsOfHq(UnitId hq, bool includeConstruction);
// The HQ's units that have arrived and stand neither on the map nor in a city.
int CountOffMapReadyUnitsOfHq(UnitId hq);
// All the air bases under the HQ, and those of them that have arrived on the map.
int CountAirBasesOfHq(UnitId hq);
int CountOnMapAirBasesOfHq(UnitId hq);
// The nation's units on the map or in a reserve box whose template suffix contains the text.
int CountUnitsWithToeName(NationId nation, std::string_view text);

}  // namespace qv
