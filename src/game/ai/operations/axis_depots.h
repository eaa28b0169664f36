// The opponent's depots behind its front and the manning of its front.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The depot priority (0 to 4) that the city should have as a rear depot, or -1 when it should hold none.
int RearDepotPriority(CityId city);
// Places the Axis depots behind its fronts while it attacks.
void SetAxisFrontDepots();

}  // namespace qv
