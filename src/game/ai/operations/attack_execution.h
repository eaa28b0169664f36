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
// Lends the attackers of the hex the support of their HQs.
void AddHQSupportToAttack(Hex hex);

}  // namespace qv
