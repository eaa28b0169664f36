#pragma once

#include "engine/gfx/geometry.h"

namespace qv {

// The callbacks of the map window.
void BuildMapWindow(int window);
void DrawMapWindow(int window);
int MapPanelInput(int window, int x, int y);
int MapPanelClick(int window, int x, int y);

// The icon that blinks while events are unread; empty when it is not shown.
inline Rect gEventsIconRect;

// Asks, then leaves the game for the main menu; in the editor it goes back to the editor's screen.
void ConfirmExitScenario();

}  // namespace qv
