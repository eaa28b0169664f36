#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Reaction attacks across folds of the line, shifts of strength along it and the manning of front points, for the
// side to move unless named. They work on the front-point list as its last refresh left it.
namespace qv {

// Where the line folds back on itself (points near on the map but far apart along the list), moves one strong unit
// across the fold.
void RunReactionAttacks();
// Up to 99 times, sends a unit from the Axis (or Soviet) side's strongest front point to its weakest.
void RunAxisLineShift();
void RunSovietLineShift();
// Brings combat units that drifted behind or off the network back into the line around the nearest front point.
void AIRegroupUnitsAtFrontPoints();
// The terrain-weighed strength of the side's arrived combat units on the hex, times the hex's defence value when
// asked, less its interdiction.
int HexHeldDefenceStrength(Hex hex, Side side, bool withHexDefence);
// Sends units to the runs of unmanned points of the holding fronts, the longest runs first.
void FillEmptyFrontPointRuns();
// Adds the Crimean contact hexes as points of the Crimean fronts and mans them.
void ManCrimeaFrontPoints();
// Prepares the units along holding fronts to attack where they touch the enemy.
void PrepareHoldFrontUnits();
// Takes the enemy-held water hexes next to manned points that the side surrounds.
void ClaimWaterHexesAtFrontPoints();
// 0 to 5: the unmanned points in a row around the point, counting up to two each way; 0 for a manned one.
int UnmannedPointRunLength(int point);
// Whether a land point holds no combat unit of the side to move.
bool IsFrontPointUnmanned(int point);

}  // namespace qv
