#pragma once

#include "game/data/game_codes.h"
#include "game/data/ids.h"

// Keeping the computer's order states of the units in step with what they do.
namespace qv {

// Gives the unit the order state, unless the unit's own state forbids it.
void SetAIOrderStateChecked(UnitId unit, UnitStatus status);

}  // namespace qv
