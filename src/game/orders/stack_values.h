#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// The figures written on a stack's top counter.

namespace qv {

// Preferences::unitValuesDisplay
inline constexpr int kCounterShowsName = 0;
inline constexpr int kCounterShowsBar = 1;
inline constexpr int kCounterShowsFigures = 2;

// Preferences::unitCounterInfo
inline constexpr int kCounterInfoValue = 0;
inline constexpr int kCounterInfoMoves = 1;
inline constexpr int kCounterInfoRawValue = 2;  // no longer offered, but an old settings file may hold it

// Whether the fog of war hides the unit and its detection is below the level.
bool IsPoorlyDetected(UnitId unit, int level);

// The side's attack or defence value in the hex, in whole points, as far as the side in play can see it.
int HexStackCombatValue(Hex hex, Side side, bool defending);
// The most movement points that a visible unit in the hex has.
int HexStackMovePoints(Hex hex);

// How many support units a combat unit can have attached, 0 to 3.
int SupportUnitCapacity(UnitId unit);

}  // namespace qv
