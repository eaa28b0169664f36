#pragma once

#include "game/data/game_codes.h"
#include "game/data/ids.h"

// Keeping the computer's order states of the units in step with what they do, and the levels up to which its units
// take replacements.
namespace qv {

// Gives the unit the order state, unless the unit is static; a reserve unit of low morale goes to refit instead.
void SetAIOrderStateChecked(UnitId unit, UnitStatus status);
// At the start of the side's computer turn: sends the frozen and worn units to refit, frees the others for the new
// turn, and now and then trims a traced unit to its TOE.
void RefreshAIOrderStates(Side side);
// At the end of the side's computer turn: brings routed units back to their HQs and sets the states of the rest
// for the enemy's turn.
void RefreshUnitAIStatesEndOfTurn(Side side);
// The percentage of its TOE up to which each unit of the side to move is refilled.
void SetUnitMaxTOELevels();

}  // namespace qv
