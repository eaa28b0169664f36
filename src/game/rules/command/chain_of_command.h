// The links between a unit and the HQs above it, and what weak links cost.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The unit's higher HQ; 0 when it has none or reports to a city.
UnitId HigherHq(UnitId unit);

// Two points for each level by which the unit's HQ stands above a corps. From 1942 a Soviet army counts as a corps.
int SkippedLevelsPenalty(UnitId unit);

// The hexes by which the HQ is further from the unit than any HQ commands with ease; 0 without an HQ.
int ExcessCommandDistance(UnitId unit, UnitId hq);
// What that many hexes cost: the higher the HQ, the less.
int CommandDistancePenalty(int excessHexes, UnitId hq);

// Forgets where the parts of broken-down units were found, because the records have been replaced.
void ForgetBrokenDownParts();

}  // namespace qv
