#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The reaction attacks and line shifts: the held strength of a hex.
namespace qv {

// The strength with which the side's units hold the hex, with the hex's own defence when asked.
int HexHeldDefenceStrength(Hex hex, Side side, bool withHexDefence);

}  // namespace qv
