#pragma once

#include "game/data/ids.h"

namespace qv {

void BuildEastFrontForcesWindow(int window);
void DrawEastFrontForcesWindow(int window);

// How well a box meets its defence requirements, 0 (best) to 4; -1 for a box that has no such state.
int TheaterBoxStatusLevel(BoxId box);
// Puts the hover text of the box's item under the mouse into `gHoverText`.
void FormatTheaterBoxUnitText(BoxId box);

}  // namespace qv
