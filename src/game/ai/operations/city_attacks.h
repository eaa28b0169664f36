#pragma once

#include "game/data/ids.h"

namespace qv {

// Closes on an enemy-held city from the side's hexes around it with the units of the army (0: any) and attacks it.
void AIAttackAroundCity(CityId city, UnitId army);

}  // namespace qv
