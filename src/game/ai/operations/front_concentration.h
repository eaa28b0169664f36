#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Drawing a front's units together on a target.
namespace qv {

// Moves the units of the front of the command unit toward the hex.
void ConcentrateFrontOnHex(UnitId commandUnit, Hex hex);

}  // namespace qv
