#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);
// Attacks the cut-off units of the enemy that the side can reach.
void AttackIsolatedUnits(Side side, Side enemy);

}  // namespace qv
