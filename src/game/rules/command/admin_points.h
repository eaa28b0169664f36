// The points that pay for changes of organisation.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The cost of a change that is not allowed at all.
inline constexpr int kProhibitiveAdminCost = 9999;

// Adds to the side's points, up to 9,999, redrawing them when asked. False for a charge on a side that has none.
// A change makes the last move final.
bool AdjustAdminPoints(Side side, int delta, bool refresh = false);
// True when the side has the points; otherwise tells the player "Not enough admin points".
bool CheckAdminPoints(Side side, int cost);
// The points for releasing the unit to another HQ or a theatre box, or kProhibitiveAdminCost.
int HqChangeAdminCost(UnitId unit);
// True when moving the flak unit to the city (0: to none) costs two points instead of one.
bool FlakMoveCostsTwoAdminPoints(UnitId unit, CityId city);

}  // namespace qv
