#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small questions about units that the computer's phases ask.
namespace qv {

// The weight of the unit's long-range guns (range 2,000 or more): their soft attack, blast and range by the number
// and experience of the elements, / 10.
int UnitFireValue(UnitId unit);
// Whether the unit can still get out: false when it is found encircled, which may mark it so (hqSupply -1) for the
// rest of the turn.
bool IsUnitNotEncircled(UnitId unit);
// Whether the unit can reach the hex this turn, on foot or by its strategic move along the network.
bool CanUnitReachHexSoon(UnitId unit, Hex hex);
// How big the unit counts for the computer: 0, 1, 3, 5, 7 (an allied Axis corps), 9 (a division) or 15 (a corps).
int UnitKindSizeCode(UnitId unit);
// Whether the unit is an artillery, mortar or rocket unit, which the computer keeps back from the enemy.
bool IsArtilleryTypeUnit(UnitId unit);
// Whether the unit has an OB, is not routed and has at least `minPercent` of its TOE, damaged elements counted.
bool IsUnitFitForDuty(UnitId unit, int minPercent);
// The fewest move points a unit of the motorization class acts with: 2 on foot, 3 motorized.
constexpr int ClassMinimumMove(int motorized) { return motorized == 0 ? 2 : 3; }

}  // namespace qv
