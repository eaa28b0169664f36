#pragma once

#include "engine/hex.h"
#include "game/data/game_record.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// The attacks that the computer makes from a given hex, and the measures of a hex that its attack planners use.
namespace qv {

// The unit whose reach the last measure of a hex's reachable attack weighed; 0 when none.
extern UnitId gAICurrentAttacker;
// By side: whether the target of the last build-up was on the side's network.
extern BySide<bool> gAIStrikeTargetTraced;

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

// Fights from `from` into the target with the side to move's units there, in a battle of the kind (1 or 2), when
// the ready ones outweigh the defence. `mode` has no effect.
void AIAttackHexFromHexIfStronger(Hex target, Hex from, int mode, int battleKind);
// Brings strong free units of the lead unit's front onto the staging hex next to the target and strikes from it at
// the target and at the staging hex's other enemy neighbours.
bool AIBuildUpAndStrikeHex(Hex staging, Hex target, UnitId lead);
// The attack strength that can reach the hex this turn, in percent of the value stacked on it.
int HexReachableAttackRatio(UnitId attacker, Hex hex, int battleKind);
// Whether the ready enemy units next to the hex outweigh the side's units on it by more than 2 to 1.
bool IsHexOutgunnedByNeighbours(Hex hex, Side side);

// Brings up to seven strong free units onto the staging hex and strikes the target and the staging hex's other enemy
// neighbours when the odds allow; false when the target is not the enemy's or nothing could be brought.
bool AIStageUnitsAndStrikeHex(Hex stage, Hex target, UnitId lead);

}  // namespace qv
