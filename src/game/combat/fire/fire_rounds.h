#pragma once

#include "game/data/ids.h"

// The exchange of fire as the two forces close.

namespace qv {

// Fires the barrage and the rounds of the running battle, until close range or until the attack is halted.
void RunFireRounds(Side attackSide, Side defendSide);
// Recounts the elements that each listed unit brings to the fire. With `barrage`, artillery pays for its shells.
void BuildBattleFireCounts(bool barrage);
// Forgets the counts and the ammunition that the units started with, before a new battle.
void ClearBattleFireState();
// Leaves each unit at least a fifth of the ammunition that it started with, at the cost of a depot's freight.
void RestoreBattleAmmo();

}  // namespace qv
