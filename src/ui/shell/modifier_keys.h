#pragma once

namespace qv {

// The key is down, or its button on the top bar is latched.
bool IsCtrlOrLatched();
bool IsShiftOrLatched();
bool IsTabHeld();

// Shift or Control went down or up: the other's latch opens, and the map shows what a click would now do.
void OnModifierKeysChanged();

}  // namespace qv
