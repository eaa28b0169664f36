#pragma once

#include "game/data/ids.h"

// Finding the trucks to motorize a unit.

namespace qv {

// Whether enough trucks can reach the unit; makes the depot that has them the unit's own.
bool CheckMotorizationVehicles(UnitId unit, int trucksNeeded);
// Gives the unit vehicles from its depot or the pool, fuels it and answers how many it got.
int GiveMotorizationVehicles(UnitId unit, int count);

}  // namespace qv
