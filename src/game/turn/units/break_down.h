#pragma once

#include "game/data/ids.h"

// Splitting a unit in three and putting it together again. A refusal is shown and changes nothing.

namespace qv {

// A sub-unit bears the name of its parent behind a prefix such as "1/".
inline constexpr int kSubUnitPrefixLength = 2;

// Splits a division into three sub-units on its hex; false when refused.
bool BreakDownDivision(UnitId unit);
// Whether the division may be split: whole, a "Division" (a Soviet one of corps size), alone on its hex unless it
// drops from the air.
bool IsDivisibleDivision(UnitId unit);
// Splits a divisible division into itself and the two free unit records given, without a word to the player.
void SplitDivision(UnitId unit, UnitId first, UnitId second);
// Splits a Soviet corps into the divisions or brigades that formed it; false when refused.
bool BreakDownCorps(UnitId unit);
// Splits a motorized Soviet corps into three sub-units; false when refused.
bool BreakDownMotorizedCorps(UnitId unit);
// Takes the unit off the map as three support sub-units; false when refused.
bool ConvertUnit(UnitId unit);
// Joins an off-map sub-unit and its two fellows on their HQ's hex. Answers the whole unit, or 0 when refused.
UnitId RecombineSubUnits(UnitId unit);
// Joins the three sub-units in the selected stack; false when it does not hold three that can.
bool SelectionCommonHq();
// Merges `first` and, unless 0, `second` into the parent; false when one of the family stands elsewhere.
bool FindAttachedUnitAway(UnitId parent, UnitId first, UnitId second);
// Deals the unit's support units out to it and its two new parts, and the rest to its HQ.
void ShareAttachedSupportUnits(UnitId unit, UnitId first, UnitId second);

}  // namespace qv
