#pragma once

#include "engine/gui/element_list.h"

namespace qv {

void DrawScrollBars(EngGui& list, const Rect& clip);

// Whether a bar should go back to its thin form: a second after the pointer was last near it, and at once while
// another list's drop-down is open.
bool HoverLeaveDelay(EngGui& list, ScrollAxes axis);

// Lets a drag, the wheel, the arrow keys or a held end cell scroll the list. Whether one of them did.
bool ScrollByInput(EngGui& list, Point pointer);

// A press between a bar's end cells jumps to that place and starts a drag.
void ClickScrollBar(EngGui& list, ScrollAxes axis, Point click);

}  // namespace qv
