#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Reaction attacks, line shifts and the manning of front points.
namespace qv {

// Claims for the side the water hexes that lie at its front points.
void ClaimWaterHexesAtFrontPoints();
// The defence that the side's units hold the hex with, with the hex's own when asked.
int HexHeldDefenceStrength(Hex hex, Side side, bool withHexDefence);

}  // namespace qv
