#pragma once

#include "engine/hex.h"

// The prepared attack on one enemy hex.
namespace qv {

// Attacks the enemy hex when the odds allow, bringing units next to it first. `front` is a front record, 0 for none;
// `spare` is not used.
void AIAttackHexIfAble(Hex hex, int spare, int front, bool pressOn);

}  // namespace qv
