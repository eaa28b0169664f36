#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// A detail display or a pick is in progress on the map.
bool IsSpecialMapModeActive();
// A stack, an air directive, an air group or a plan is selected, so the side panel is up.
bool IsMapSelectionActive();
// The selection is one air base and nothing else.
bool IsSelectedCombatUnit();
// Clears the selection and leaves air transport planning.
void ResetMapSelection();

// The mouse is strictly inside the rectangle of the screen, and no detail display is up.
bool IsMouseInRectFree(const Rect& rect);
// The side panel is up, and the mouse is in its column.
bool IsMouseOverSidePanel();

}  // namespace qv
