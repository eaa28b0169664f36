#pragma once

#include "game/window_keys.h"

namespace qv {

// Opens the window in which `gSelectedAirGroup` is given another aircraft model.
void ReopenAircraftChangeWindow();
// Closes a screen that the window led to, and shows the window over the map again.
void ReturnToAircraftChange(WindowKey closing);
void BuildAirGroupAircraftWindow(int window);
void DrawAirGroupAircraftWindow(int window);

}  // namespace qv
