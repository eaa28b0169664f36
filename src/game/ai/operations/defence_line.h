#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The computer's defence line: the pick of a hex's defender.
namespace qv {

void BuildDefenseLine();

// The combat unit that anchors the hex: the best defender for its ground, ten times as good when it serves the front
// `frontKey` (when positive); 0 when none is fit.
UnitId PickBestDefenderInHex(Hex hex, int frontKey);

}  // namespace qv
