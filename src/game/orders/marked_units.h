#pragma once

#include "engine/hex.h"
#include "game/data/game_codes.h"
#include "game/data/ids.h"

namespace qv {

// Orders for the marked units of the selected stack.

void MarkWholeStack();
// Puts the combat units into reserve, on refit or (None) back to ready. Static units stay so, and only a unit that is
// at full strength and mobile goes into reserve.
void SetMarkedUnitsStatus(UnitStatus status);
// The first construction unit that stands on damaged rail and has the movement points to mend it; else 0.
UnitId FindMarkedRailRepairUnit();

// Asks the player, then builds a fortified unit of the side in play and adds it to the selected stack.
void BuildFortInSelection(Hex hex);
// Breaks a single unit down, or combines several.
void BuildUpOrBreakDownMarkedUnits();
// Enters amphibious mode and lets the next order choose where the task force lands, with all the stack but any other
// task force.
void StartPickingLandingHex(UnitId taskForce);

}  // namespace qv
