#pragma once

#include "engine/gui/key_controls.h"

// What the toolkit's two dispatchers, DispatchControls and those of dispatch.h, share. Not for screens.

namespace qv {

// The first enabled control of the window under the point, or null.
keyControl_s* ControlAt(Point point, int window);
// Moves the highlight to the control under the point. Whether any control changed.
bool HoverControls(Point point, int window);
// Shows it pressed for a moment.
void FlashControl(keyControl_s& control);
// Switches the control's windows or runs its handler; false when it has neither. It takes a copy, since either
// may remove the control.
bool RunControl(keyControl_s control);

// Notes the buttons, clears the pending click and clicks the element.
void TakeElementClick(const ElementHit& hit);

void FreeKeyControls();
void ResetDispatch();

}  // namespace qv
