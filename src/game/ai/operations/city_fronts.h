#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The Soviet city fronts, which turn named front HQs into city garrisons, and the discipline that keeps the side's
// units on the line and out of the hexes that the plan forbids.
namespace qv {

// The Soviet urban-area garrison phase: the key cities, the Crimean, Leningrad and Western fronts, Moscow and
// Stalingrad, then passes over the Soviet cities near the enemy by their ground.
void OrganizeSovietCityFronts();
void OrganizeLeningradFront();
void OrganizeWesternFront();
void OrganizeCrimeanFront();

// Brings Soviet units out of forbidden, crowded or unsupplied hexes onto the front points or the nearest safe hex.
void PullSovietUnitsBackToLine();
// Steps the side's exposed units back to the neighbour deepest in its network; the units moved.
int PullExposedUnitsBack(Side side);
// The nearest hex within `radius` rings that the side to move holds, that its network and its flood both reach;
// (0, 0) when none.
Hex FindNearestFloodedTracedHex(Hex hex, int radius);

}  // namespace qv
