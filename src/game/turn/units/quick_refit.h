#pragma once

#include "game/data/ids.h"

// Trimming a unit before it is refitted.

namespace qv {

// Sends part of the unit's surplus support squads and damaged elements back to the pools.
void ShedSurplusSupportAndDamaged(UnitId unit);

}  // namespace qv
