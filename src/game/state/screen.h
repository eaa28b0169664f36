#pragma once

#include "game/window_keys.h"

// Which screen is up. The turn machine and the file commands steer this as well as the screens themselves.

namespace qv {

inline WindowKey gCurrentScreen = kNoWindow;  // the screen in front
inline WindowKey gReturnScreen = kNoWindow;   // reopened when an interposed screen closes

inline bool gMapActive = false;      // the map and the top bar are up, rather than an editor screen; map hotkeys work
inline bool gMapCovered = false;     // a full screen lies over the map, which is dimmed
inline bool gRedrawPending = false;  // asks the main loop for a redraw

inline bool gCombatScreenShown = false;
inline bool gCombatPaused = false;  // the combat screen's waits do not end while this is set

}  // namespace qv
