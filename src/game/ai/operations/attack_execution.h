#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// What the computer's attack executor answers for the other operations.
namespace qv {

// True for the hexes of the far north, along the top rows of the map, that the Soviet side leaves alone.
bool IsHexBelowTargetRow(Hex hex);
// Fights a battle for the hex with the unit and those that can join it; true when the hex holds no enemy afterwards.
bool AIFightBattleWithUnit(UnitId unit, Hex hex, Side side);
// Attacks the enemy-held neighbours of the hex with the HQ's units there.
void AIAttackNeighboursOfHex(Hex hex, UnitId hq, Side side, int mode);

}  // namespace qv
