#pragma once

#include "game/data/ids.h"

// Where the Axis computer keeps its supply depots, and how urgently a city behind the line needs one.

namespace qv {

// What RearDepotPriority answers besides a priority of 1 to 4.
inline constexpr int kNoDepot = -1;
inline constexpr int kDepotAlreadyFull = 0;

// Sets a depot behind every front point that touches the enemy, then a depot priority for every traced Axis city.
void ManageAxisDepots();
// One depot of priority 4 in the best rail city behind each front point in contact with the enemy.
void SetAxisFrontDepots();
// The depot priority that the city's owner should give it, 1 (rear) to 4 (front); kNoDepot when it should have none,
// kDepotAlreadyFull for a depot of the top kind.
int RearDepotPriority(CityId city);

}  // namespace qv
