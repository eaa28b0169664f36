#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The prepared attack on one enemy hex.
namespace qv {

// Attacks the enemy hex when the odds allow, bringing units next to it first. `front` is a front record, 0 for none;
// `spare` is not used.
void AIAttackHexIfAble(Hex hex, int spare, int front, bool pressOn);
// Gathers units from up to nine hexes around the enemy hex, moves them next to it from as many sides as allowed and
// judges the odds; true when the attack is set up and may be fought now. `oddsMultiplier` below 4 also keeps a
// defender from being the target of a second such preparation until the commitment marks are cleared.
bool AIPrepareHexAttack(Hex hex, UnitId hq, int oddsMultiplier, bool force);
bool AIPrepareHexAttackEntry(Hex hex, UnitId hq, int oddsMultiplier, bool force);
// Thins the full stacks of the side to move around the hex, to make room for the units of a big attack.
void ThinFullStacksNearHex(Hex hex);

}  // namespace qv
