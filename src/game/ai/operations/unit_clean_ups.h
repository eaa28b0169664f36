#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

// Small housekeeping passes of the computer's turn.
namespace qv {

// Disbands the Axis units that it no longer needs late in the war.
void DisbandLateWarAxisUnits();
// Disbands the side's fortified units that stand where they hold nothing.
void DisbandStrandedType20Units(Side side);
// Clears the side's units out of a hex, all but `keep` among its naval task forces.
void ClearHexOfUnits(Hex hex, Side side, UnitId keep);
// Moves the side's units unfit for the line off a hex that is, or no longer is, a front point.
void MoveUnfitUnitsOffFrontPoint(Hex hex, Side side);
// Gives trucks of the units on quiet fronts to the motorized units of fronts that hold or attack.
void ShareTrucksWithActiveFronts();

}  // namespace qv
