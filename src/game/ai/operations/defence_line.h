#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's defence line: the pick of a hex's defender.
namespace qv {

// The unit of the hex best suited to hold it, or to lead from it; 0 when none.
UnitId PickBestDefenderInHex(Hex hex, int mode);

void BuildDefenseLine();

}  // namespace qv
