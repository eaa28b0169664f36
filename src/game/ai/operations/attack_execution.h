#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);
// The strength of the whole stack on the hex, as the attack executor weighs a target.
int HexStackStrength(Hex hex);
// The attack value that the side's units on `from` bring against the target hex.
int ComputeAttackValueAtHex(Hex from, Hex target, Side side);
// Gathers the attackers of the hex (those of the HQ, 0 any) and fights the battle.
void AIAttackHex(UnitId hq, Hex hex, Side side, bool immediate);
// Follows up a battle won at the hex: presses on around it and attacks outward from it.
void AIPressAttackAroundHex(Hex hex, UnitId hq);
void AIAttackOutwardFromHex(Hex hex, UnitId hq);
// Holds the side's line at the hex and strikes from it; true when that settled the attack.
bool AIHoldAndStrikeHex(Hex hex, UnitId unit);
// What the defenders of the hex are worth to an attacker already next to it.
int HexDefenderScore(Hex hex);
// Fights a battle for the hex with the unit and those that can join it.
void AIFightBattleWithUnit(UnitId unit, Hex hex, Side side);
// Lends the attackers of the hex the support of their HQs.
void AddHQSupportToAttack(Hex hex);

}  // namespace qv
