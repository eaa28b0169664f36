#pragma once

#include <vector>

#include "engine/hex.h"

namespace qv {

// The battles in the hex that the side in play may see and the filter lets through, ground battles first.
std::vector<int> ListHexBattles(Hex hex);
// Sums up a battle of the hex in `gHoverText` or, on a left press, opens the combat screen on its battles.
void BattleHover(Hex hex);
// Puts the forces, losses and result of a battle, one of `count` in its hex, into `gHoverText`.
void BattleSummaryText(int battle, int count);

}  // namespace qv
