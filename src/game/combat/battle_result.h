#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Who won, and what that does to the hex, the units and their leaders.

namespace qv {

// Settles the battle after the fire; true when the defender was beaten.
bool ApplyBattleResult(Side attackSide, Side defendSide, Hex hex);
// Lowers the unit's morale and counts a defeat for it, its HQs and their leaders.
void ApplyDefeatMoraleLoss(UnitId unit);
// Raises the unit's morale and counts a victory for it, its HQs and their leaders.
void ApplyVictoryMoraleGain(UnitId unit);
// Lets every HQ and leader be credited with a victory or defeat again; each is only once in a battle.
void ClearBattleCredits();
// The losses that the side's fighting units take in falling back from a failed attack.
void ApplyAttackerAfterLosses(Side side);

}  // namespace qv
