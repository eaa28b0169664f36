#pragma once

#include "game/data/ids.h"

// Refitting units that stand in a theatre box.
namespace qv {

// Replenishes a unit in a theatre box towards the percentage of its needs.
void RefitUnitInTheaterBox(UnitId unit, int percent);

}  // namespace qv
