#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The attacks that the computer makes from a given hex.
namespace qv {

// The HQ of the attackers that the last measure of a hex's reachable attack weighed; 0 when none.
extern UnitId gAICurrentAttacker;

// Attacks the enemy-held neighbours of the hex one by one with the side's units there, until a battle takes one.
void AIStrikeFromHex(Hex hex, Side side, UnitId hq);
// The strength of the side's reserves that could join a battle on the hex.
int ReserveStrengthNearHex(Hex hex, Side side);

}  // namespace qv
