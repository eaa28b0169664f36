// Stands in for the placement tests of the line: no hex is yet fit for a front point.
#include "game/ai/operations/placement_helpers.h"

namespace qv {

bool IsHexFitForFrontPoint(Hex /*hex*/) { return false; }

}  // namespace qv
