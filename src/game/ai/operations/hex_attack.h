#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The prepared attack on one enemy hex.
namespace qv {

// Attacks the enemy hex when the odds allow, bringing units next to it first. `front` is a front record, 0 for none;
// `spare` is not used.
void AIAttackHexIfAble(Hex hex, int spare, int front, bool pressOn);
// Gathers the HQ's units (0 any) next to the enemy hex and judges the odds, scaled by the multiplier; true when the
// attack is set up and may be fought now.
bool AIPrepareHexAttack(Hex hex, UnitId hq, int oddsMultiplier, bool force);

}  // namespace qv
