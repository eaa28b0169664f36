#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The Soviet side's fronts around its cities, and the discipline of the line that both sides keep.

namespace qv {

// Steps the side's units back from hexes where they stand exposed. The result is of no use to the callers.
int PullExposedUnitsBack(Side side);

// The Soviet urban-area garrison phase: the key cities, the Crimean, Leningrad and Western fronts, Moscow and
// Stalingrad, then passes over the Soviet cities near the enemy by their ground.
void OrganizeSovietCityFronts();
void OrganizeLeningradFront();
void OrganizeWesternFront();
void OrganizeCrimeanFront();
// Brings Soviet units out of forbidden, crowded or unsupplied hexes onto the front points or the nearest safe hex.
void PullSovietUnitsBackToLine();
// The nearest hex within `radius` rings that the side to move holds, that its network and its flood both reach;
// (0, 0) when none.
Hex FindNearestFloodedTracedHex(Hex hex, int radius);

}  // namespace qv
