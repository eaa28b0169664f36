#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The upkeep of the command chain and the concentration of the fronts on their targets.
namespace qv {

void RelieveOverloadedHqs(Side side);
void ConcentrateFrontsOnTargets();

// On the Axis turn: applies the historical command tables of the date, then puts each corps whose higher HQ is no
// army under the HQ of its nearest front point.
void ApplyHistoricalAxisCommand();
// Gives the units broken down from the HQ its higher HQ and its front.
void PropagateHQFieldsToSubordinates(UnitId hq);
// Fills the hexes at the enemy around the hex with units of the HQ's front, and brings the front's far units near it.
void ConcentrateFrontOnHex(UnitId hq, Hex hex);
// The enemy-held neighbour with enemy units that the side's units around it best support (and, with `needOdds`,
// that the hex's stack can attack); (0, 0) when none.
Hex PickBestSupportedEnemyNeighbour(Hex hex, Side side, bool needOdds);
// Moves each front's HQ into a depot city behind the first stretch of its run.
void MoveFrontHqsToCities();
// Orders the active fronts by their target points along the line.
void OrderFrontsAlongLine();
// The move allowances of the side's units on its network at the start of its turn.
void RestoreAxisMoveAllowances();
void RestoreSovietMoveAllowances();
// At a side level of 110 percent or more, more move points for the side's units on its network (Axis until
// 1942-10-01, Soviet from 1942-11-16).
void BoostMoveAllowanceBehindLine();
// When the computer plays both sides: the two side levels for the date.
void SetComputerSideLevels();
// The side's air bases support their air groups by themselves.
void EnableAutoSupportForAirBases(Side side);
// The Soviet units that are loaded for a move are unloaded.
void UnloadSovietUnits();

}  // namespace qv
