#pragma once

#include "game/data/ids.h"

// The upkeep of the command chain and the concentration of the fronts on their targets.
namespace qv {

void RelieveOverloadedHqs(Side side);
void ConcentrateFrontsOnTargets();

}  // namespace qv
