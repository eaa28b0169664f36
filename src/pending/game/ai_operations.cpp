// Stands in for the advance operations: no ground is consolidated.
#include "game/ai/operations/front_advance.h"

namespace qv {

bool AIConsolidateAroundHex(Hex /*hex*/, Hex /*centre*/, UnitId /*hq*/) { return false; }

}  // namespace qv
