#pragma once

#include "game/data/ids.h"

// Dividing the side's line among its fronts by their shares of the side's sub-HQs.

namespace qv {

// Gives each front in line order a consecutive stretch of front points sized by its sub-HQs, trims the stretch's end
// back to points that touch the enemy or closed ground, records its centre and shares it among the front's HQs.
void AssignFrontLineSegments(Side side);

}  // namespace qv
