#pragma once

#include <string_view>

#include "game/data/ids.h"

// Support units for the Soviet side's corps and rifle divisions.
namespace qv {

// Gives a Soviet unit the support units that it lacks.
void AssignSovietSupportToUnit(UnitId unit);
// The nation's units on the map whose template suffix contains the text.
int CountOnMapUnitsWithSuffix(NationId nation, std::string_view text);

}  // namespace qv
