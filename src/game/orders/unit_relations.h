#pragma once

#include <array>
#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

struct hexUnitList_s;

// How a unit relates to the selected ones; decides the frame around its counter.
enum class SelectionRelation { None = -1, OutOfCommandRange, Commander, Subordinate, SameHq, Selected };

// Whether a combat unit can hold attached support units.
bool CanHaveAttachedUnits(UnitId unit);
// How the unit, in its hex, relates to the marked units of a selection.
SelectionRelation SelectionRelationCode(const hexUnitList_s& selection, UnitId unit, Hex hex);
// For each of `count` formations to build, the existing units offered as its three components; 0 where none fits.
std::vector<std::array<UnitId, 3>> FillBuildSlots(ToeId toe, int count);
// Checks the selected stack's drop target and gives it to the marked units, or tells the player why not.
void CheckAirborneTarget();

}  // namespace qv
