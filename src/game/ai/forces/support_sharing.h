#pragma once

#include "game/data/ids.h"

// Sharing the support units out among the combat units of the computer's side.
namespace qv {

// Sends the worn support units of the side's combat units to the refit box and passes a unit's support beyond its
// share up to its HQ.
void AssignSupportToCommands(Side side);
// Gives Soviet corps and rifle divisions that lead nobody a mobile support unit from the reserve box; other Soviet
// units on the network let their carried units go.
void AssignSovietSupportUnits();
// Marks every Soviet unit named a Guards unit as such.
void MarkSovietGuardsUnits();

}  // namespace qv
