#pragma once

#include "game/data/ids.h"

// The operation modes of the fronts and the upkeep of the units' order states at the start and end of a turn.
namespace qv {

void SetFrontOperationModes();
void SetUnitMaxTOELevels();
void RefreshAIOrderStates(Side side);
void RefreshUnitAIStatesEndOfTurn(Side side);
// Puts the units of each stack of the side to move under one HQ.
void SelectCommonHQOfGroupStacks();

}  // namespace qv
