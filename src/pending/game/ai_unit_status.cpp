// Stands in for the computer's upkeep of order states and for its choice of spare units: the state is set as asked,
// and no unit counts as spare.
#include "game/ai/core/turn_state.h"
#include "game/ai/operations/redeployment.h"
#include "game/ai/operations/unit_status_upkeep.h"

namespace qv {

void SetAIOrderStateChecked(UnitId unit, UnitStatus status) { SetAIUnitStatus(unit, status); }
bool IsUnitSpareForRedeployment(UnitId /*unit*/) { return false; }

}  // namespace qv
