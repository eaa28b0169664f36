#pragma once

#include "game/data/ids.h"

// What the front-line passes answer for the phases that man the line.
namespace qv {

// True when the unit is already held for a point of the front line and may not be taken from it.
bool ClaimFrontPointSlot(UnitId unit);
// Builds the front-point list from the map's marks of where the sides meet.
void BuildFrontPointList();
// Carries the line on from the unit's hex along the front.
void AIExtendLineFromUnitHex(UnitId unit);
// Traces the side's front line afresh and puts units on its points.
void FormFrontLine(Side side);

}  // namespace qv
