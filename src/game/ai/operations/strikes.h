#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The attacks that the computer makes from a given hex.
namespace qv {

// The HQ of the attackers that the last measure of a hex's reachable attack weighed; 0 when none.
extern UnitId gAICurrentAttacker;

// Attacks the enemy-held neighbours of the hex one by one with the side's units there, until a battle takes one.
void AIStrikeFromHex(Hex hex, Side side, UnitId hq);
// The attack that the HQ's units can bring to bear on the hex against its defence, in percent, for the battle kind.
int HexReachableAttackRatio(UnitId attacker, Hex hex, int battleKind);
// Builds up units on the staging hex and strikes the target from it, led by the unit (0: any); true when it struck.
bool AIBuildUpAndStrikeHex(Hex stage, Hex target, UnitId lead);
// Brings up to seven strong free units onto the staging hex and strikes the target and the staging hex's other enemy
// neighbours when the odds allow; false when the target is not the enemy's or nothing could be brought.
bool AIStageUnitsAndStrikeHex(Hex stage, Hex target, UnitId lead);

}  // namespace qv
