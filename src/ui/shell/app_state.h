#pragma once

#include <exception>

// What the main loop shares with the screens. `gRedrawPending` is in game/state/screen.h.
namespace qv {

inline bool gAppRunning = true;  // clear it to quit at the end of the main loop's pass
inline bool gFullScreen = false;

// The pointer has rested for the hex pop-up delay over the open map, or for the mouseover delay anywhere.
inline bool gHexPopupDue = false;
inline bool gTooltipDue = false;

// Abandons the computer's turn when the player quits during it. Only the main loop catches it.
struct ExitException : std::exception {
  const char* what() const noexcept override { return "Exit Exception"; }
};

}  // namespace qv
