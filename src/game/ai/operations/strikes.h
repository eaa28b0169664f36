#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The attacks that the computer makes from a given hex.
namespace qv {

// The HQ of the attackers that the last measure of a hex's reachable attack weighed; 0 when none.
extern UnitId gAICurrentAttacker;

// Fights a battle into the target from the `from` hex with the side's units there; `mode` has no effect.
void AIAttackHexFromHex(Hex target, Hex from, Side side, int mode);
// Attacks the enemy-held neighbours of the hex one by one with the side's units there, until a battle takes one.
void AIStrikeFromHex(Hex hex, Side side, UnitId hq);
// The strength of the side's reserves that could join a battle on the hex.
int ReserveStrengthNearHex(Hex hex, Side side);
// Whether the enemy's reserves can come to the hex's aid.
bool EnemyReserveCanReachHex(Hex hex);
// Writes the rank of the first `count` attack candidates (1 the best).
void RankAttackCandidates(int count, int mode);
// Builds up a stack of the side's units on the staging hex next to the target and strikes the target from it when
// the stack is strong enough; `lead` (0 for none) goes first.
void AIBuildUpAndStrikeHex(Hex staging, Hex target, UnitId lead);

}  // namespace qv
