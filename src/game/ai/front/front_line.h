#pragma once

#include "game/data/ids.h"

// What the front-line passes answer for the phases that man the line.
namespace qv {

// True when the unit is already held for a point of the front line and may not be taken from it.
bool ClaimFrontPointSlot(UnitId unit);
// Carries the line on from the unit's hex along the front.
void AIExtendLineFromUnitHex(UnitId unit);
// Traces the side to move's front line afresh into the front-point list.
void BuildFrontPointList();

}  // namespace qv
