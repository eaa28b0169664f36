// Stands in for the computer's choice of spare units: no unit counts as spare.
#include "game/ai/operations/redeployment.h"

namespace qv {

bool IsUnitSpareForRedeployment(UnitId /*unit*/) { return false; }

}  // namespace qv
