// The East Front box: German forces that fight off the map.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The divisions that the front line needs.
int DivisionsRequired();
// The HQs of a level that so many divisions need.
int HqsRequired(int level, int divisions);
// The force needed to hold the front (multiplier 1) or to hold it safely (2).
int FrontConditionThreshold(int multiplier);
// The German divisions in the box.
int CountGermanFrontDivisions(bool excludeRefit);
// The German HQs of the level (or air bases, at level 5) in the box.
int CountGermanFrontHqs(int level);

// The unit's worth to the front, which is also stored in the force table.
int UnitFrontForceValue(UnitId unit);
// Corrects the force table for artillery, anti-tank, flak and motorized units.
void ComputeUnitForceValue(UnitId unit);
// Recomputes and returns the strength of the box with its air groups.
int EastFrontAirValue();

// A unit or air group that joins or leaves the front raises or lowers the morale of some of those in the box.
void AdjustFrontMorale(UnitId unit, bool raise);
void AdjustFrontMoraleByAirGroup(AirGroupId group, bool raise);
// Plays one turn of the box: upgrades, recovery, combat and the movement of the front line.
void EastFrontStep();

}  // namespace qv
