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

// Every change to what the top bar shows goes through these. While a display takes the bar's commands, the bar stays
// on view as it was last drawn; so that figures such as the admin points that the display has just changed show,
// both draw the bar anew behind the display. Otherwise RebuildTopBar leaves the drawing to the next redraw, and
// InvalidateTopBar redraws at once.
void RebuildTopBar(bool reset = true);
void InvalidateTopBar(bool reset = true);

// Asks, then leaves the game for the main menu; in the editor it goes back to the editor's screen.
void ConfirmExitScenario();

}  // namespace qv
