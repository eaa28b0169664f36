#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The reaction attacks and line shifts: the held strength of a hex.
namespace qv {

// The strength with which the side's units hold the hex, with the hex's own defence when asked.
int HexHeldDefenceStrength(Hex hex, Side side, bool withHexDefence);

void RunReactionAttacks();
void RunAxisLineShift();
void RunSovietLineShift();
void AIRegroupUnitsAtFrontPoints();
void FillEmptyFrontPointRuns();
void ManCrimeaFrontPoints();
void PrepareHoldFrontUnits();

// Takes the enemy-held water hexes next to manned points that the side surrounds.
void ClaimWaterHexesAtFrontPoints();
// 0 to 5: the unmanned points in a row around the point, counting up to two each way; 0 for a manned one.
int UnmannedPointRunLength(int point);
// Whether a land point holds no combat unit of the side to move.
bool IsFrontPointUnmanned(int point);

}  // namespace qv
