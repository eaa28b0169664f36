#pragma once

#include "game/data/ids.h"

namespace qv {

// Brings the planes of the side's groups on the map into line with the groups' targets for ready, damaged and reserve
// planes. Some of those in reserve go back to the pool, and some of the damaged are written off.
void SettlePlaneStates(Side side);

}  // namespace qv
