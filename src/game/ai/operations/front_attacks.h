#pragma once

#include "game/data/ids.h"

// The attacks of the Soviet fronts toward their targets: the 1941-42 form and the later one.
namespace qv {

void RunFrontAttacks();
void RunFrontAttacksEarly();
// Whether a combat unit of the command unit has the move points left to attack (`extra`: the weather's price too).
bool HasReadyUnitOfFront(UnitId commandUnit, int extra);

}  // namespace qv
