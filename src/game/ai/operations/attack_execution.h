#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/data/sides.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// Attacks the enemy-held hex with the side's combat units around it (of the HQ's command when `hq` is set).
// Unless `immediate`, it first ships units next to the hex, layer by layer, until the odds are worth a battle.
void AIAttackHex(UnitId hq, Hex hex, Side side, bool immediate);
// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);

}  // namespace qv
