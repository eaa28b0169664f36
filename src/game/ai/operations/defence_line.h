#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The solid line that the side to move mans along its front-point list.
namespace qv {

// Fills the points from the most threatened down, one more unit a hex in each pass (a fourth pass from October
// 1941), then makes sure every threatened point that is still empty gets a unit.
void BuildDefenseLine();
// The combat unit that anchors the hex: the best defender for its ground, ten times as good when it serves the front
// `frontKey` (when positive); 0 when none is fit.
UnitId PickBestDefenderInHex(Hex hex, int frontKey);

}  // namespace qv
