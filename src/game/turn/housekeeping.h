#pragma once

#include "game/data/ids.h"
#include "game/data/log_category.h"

// The small self-contained steps of the logistics phase.

namespace qv {

// Drops the log entries of the category; with Free, all but air execution entries and those marked to be kept once.
void PurgeGameLog(LogCategory category);
// Makes every leader and the HQ that he commands name each other.
void ResolveLeaderConflicts();
// Puts every unit whose higher HQ is missing or impossible under its side's high command.
void RepairHqAttachments();
// Gives the side its weekly admin points.
void AddAdminPoints(Side side);
// Lets the side's unmanned forts decay.
void ApplyFortAttrition(Side side);
// Whether the city is a Soviet one too near the front, in the first summer, for its depot to be repaired.
bool IsSovietDepotNearFront(CityId city);
// Returns to the pools the armour that merging the battalion into the division would duplicate.
void ReturnSurplusArmourBeforeMerge(UnitId battalion, UnitId division);
// Eliminates the side's cut-off combat units near the enemy that hold no elements.
void DisbandEmptyUnits(Side side);

}  // namespace qv
