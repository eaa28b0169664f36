#pragma once

#include "game/data/ids.h"

// Security units against partisans and the priorities of the side's cities.
namespace qv {

void MoveSecurityUnits();
void SetCityPriorities(Side side);

}  // namespace qv
