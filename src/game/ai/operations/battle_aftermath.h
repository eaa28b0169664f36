#pragma once

#include "engine/hex.h"

// What the computer does around its battles.
namespace qv {

// Raises the combat preparation of the side to move's units on the hex for an attack by the front (a front record).
void PrepareHexUnitsForAttack(Hex hex, int front);

}  // namespace qv
