#pragma once

#include "game/data/ids.h"

// The fixed opening moves of the Axis computer in one scenario, and the rebasing of naval task forces.
namespace qv {

void RunScriptedOpeningMovesA();
void RunScriptedOpeningMovesB();
// Sends the side's naval task forces of two sea zones to their home hexes while their home cities are held.
void RebaseNavalTaskForces(Side side);

}  // namespace qv
