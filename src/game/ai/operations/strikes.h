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

}  // namespace qv
