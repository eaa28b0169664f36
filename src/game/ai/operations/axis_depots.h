#pragma once

#include "game/data/ids.h"
// The Axis depots behind the front and the manning of its front points, first of the holding fronts only.
namespace qv {

void ManageAxisDepots();
void AxisManFrontPoints(bool holdOnly);

// What RearDepotPriority answers besides a priority of 1 to 4.
inline constexpr int kNoDepot = -1;
inline constexpr int kDepotAlreadyFull = 0;
// One depot of priority 4 in the best rail city behind each front point in contact with the enemy.
void SetAxisFrontDepots();
// The depot priority that the city's owner should give it, 1 (rear) to 4 (front); kNoDepot when it should have none,
// kDepotAlreadyFull for a depot of the top kind.
int RearDepotPriority(CityId city);

}  // namespace qv
