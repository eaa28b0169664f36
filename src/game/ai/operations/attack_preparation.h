#pragma once

#include "engine/hex.h"

// Readying the units on a hex for the next turn's attack.
namespace qv {

// Prepares the side's units on the hex for an attack of the front (a front record, 0 none); the units listed.
int PrepareHexUnitsForAttack(Hex hex, int front);

}  // namespace qv
