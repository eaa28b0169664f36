#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The front records' targets and the front points near a hex.
namespace qv {

// The front point of the HQ (0 any) nearest the hex; 0 for a hex with x or y below 50, -1 when none.
int FindFrontPointNear(Hex hex, UnitId hq);

}  // namespace qv
