#pragma once

#include "game/data/ids.h"

// How the computer keeps its chain of command sensible.
namespace qv {

// The nearest HQ of the level (3 army, 4 corps), side and nation of the unit to put it under, weighed by the kind of
// command, its load and the unit's present chain; 0 when none. Air bases and air HQs go under air HQs only. The
// callers pass parent 0.
UnitId FindNearestHQOfLevel(UnitId unit, int level, Side side, UnitId parent);
// In the first winter, puts the Axis allies' armies under the allied army group HQ.
void AttachArmiesToAlliedArmyGroup();

}  // namespace qv
