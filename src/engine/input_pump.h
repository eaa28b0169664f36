#pragma once

#include "platform/events.h"

namespace qv {

// Handles the window's waiting events, then forgets every pending click and key: input made so far has no effect.
void PumpMessages();
// Forgets the pending click alone, leaving waiting events and keys as they are.
void ForgetClick();

inline bool IsShiftDown() { return platform::IsShiftHeld(); }
inline bool IsCtrlDown() { return platform::IsControlHeld(); }

}  // namespace qv
