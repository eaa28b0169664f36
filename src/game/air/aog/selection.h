#pragma once

#include "game/data/ids.h"

namespace qv {

// Which AOGs the player is looking at. Never saved. It is kept beside the store, which must drop an AOG from it when
// the AOG is emptied or deleted.

// The AOG at the end of the selection path; 0 when none.
AirDivId CurrentAirDiv();
// Adds an AOG to the selection path; 0 steps back one.
void SelectAirDiv(AirDivId div);
// The AOG whose panel is shown; 0 when none.
AirDivId FocusedAirDiv();
// Adds an AOG to the focus history; 0 steps back one.
void FocusAirDiv(AirDivId div);
// The focused AOG's own HQ; 0 when none.
UnitId FocusedAirDivHq();

}  // namespace qv
