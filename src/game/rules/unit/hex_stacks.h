// The chains that link the units of each hex.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Relinks every stack, highest id first, and refreshes the derived positions and the unit count. Due after any
// change of a unit's hex, delay or theatre box.
void RebuildHexStacks();
// Takes the unit out of its hex's chain and relinks the others, lowest id first.
void RemoveUnitFromHexStack(UnitId unit);
// Puts the unit at the head of the chain of the hex that it stands on.
void AddUnitToHexStack(UnitId unit);

}  // namespace qv
