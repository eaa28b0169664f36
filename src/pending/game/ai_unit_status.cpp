// Stands in for the computer's upkeep of order states: the state is set as asked.
#include "game/ai/core/turn_state.h"
#include "game/ai/operations/unit_status_upkeep.h"

namespace qv {

void SetAIOrderStateChecked(UnitId unit, UnitStatus status) { SetAIUnitStatus(unit, status); }

}  // namespace qv
