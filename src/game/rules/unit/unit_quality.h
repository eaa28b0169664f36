// Experience, fatigue, morale and preparation of units.
#pragma once

#include "game/data/ids.h"

namespace qv {

struct unit_s;

// Means over the unit's ready and damaged elements.
int UnitAverageExperience(UnitId unit);
int UnitAverageFatigue(UnitId unit);
// The mean experience of a record that may be a copy; slots without experience count with the unit's morale.
int UnitRecordAverageExperience(const unit_s& unit);
// The nation's morale today plus the bonuses for the unit's type and grade.
int UnitMoraleNorm(NationId nation, const unit_s& unit);
// Such a norm held to at most 99 and, for a Soviet brigade, to at least 50.
int WithinMoraleLimits(int morale, NationId nation, UnitId unit);
// The nation's morale today, 1 to 99, with the unit's bonuses (unit 0: none). `randomize` draws a new unit's from it.
int UnitNationalMorale(NationId nation, UnitId unit, bool randomize);

// Scales the experience of every element slot.
void ScaleUnitExperience(UnitId unit, int percent);
// Scales the combat preparation of the units attached to the HQ; with a percent of 0 or less lowers it by 1.
void ReduceHqUnitsCombatPrep(UnitId hq, int percent);
// The value moved up and down by up to `percent`, by two draws from the unit's stream; never below 0.
int RandomizeByStreamPercent(UnitId unit, int value, int percent);

}  // namespace qv
