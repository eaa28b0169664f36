#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The prepared attack on one enemy hex.
namespace qv {

// Attacks the enemy hex when the odds allow, bringing units next to it first. `front` is a front record, 0 for none;
// `spare` is not used.
void AIAttackHexIfAble(Hex hex, int spare, int front, bool pressOn);
// The same attack for the HQ's units (0 any), its odds scaled by the multiplier; true when it was made.
bool AIPrepareHexAttackEntry(Hex hex, UnitId hq, int oddsMultiplier, int force);

}  // namespace qv
