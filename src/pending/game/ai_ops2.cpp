// Stands in for the front targets and the assault fronts: no front has a hex to push toward, and no ground is a
// marsh.
#include "game/ai/front/front_targets.h"
#include "game/ai/operations/assault_fronts.h"

namespace qv {

Hex FrontAdvanceHex(int /*front*/) { return {0, 0}; }
bool IsSwampOrForestCluster(Hex /*hex*/) { return false; }

}  // namespace qv
