#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Building fortifications. Fifty fort points make a level.

namespace qv {

// Lets the side's units dig in where they stand.
void UnitsBuildForts(Side side);
// Lets the side's cities near the front improve the forts around them.
void PopulationBuildForts(Side side);
// Forgets the points built in each hex this turn, which the two steps share a limit on.
void ClearFortPointsBuilt();
// The highest level, 0 to 5, that the side can build in the hex.
int MaxFortLevel(Hex hex, Side side);
// The digging that the unit's own elements can do.
int UnitConstructionValue(UnitId unit);
// The digging of the support units that travel with the unit.
int AttachedConstructionValue(UnitId unit);

}  // namespace qv
