#pragma once

#include "game/data/ids.h"

// Support units for the Soviet side's corps and rifle divisions.
namespace qv {

// Gives a Soviet unit the support units that it lacks.
void AssignSovietSupportToUnit(UnitId unit);

}  // namespace qv
