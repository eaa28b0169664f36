#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// A detail display or a pick is in progress on the map.
bool IsSpecialMapModeActive();
// A stack, an air directive, an air group or a plan is selected, so the side panel is up.
bool IsMapSelectionActive();
// Clears the selection and leaves air transport planning.
void ResetMapSelection();

// The mouse is strictly inside the rectangle of the screen, and no detail display is up.
bool IsMouseInRectFree(const Rect& rect);

}  // namespace qv
