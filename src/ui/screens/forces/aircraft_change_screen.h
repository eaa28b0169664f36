#pragma once

namespace qv {

// Opens the window in which `gSelectedAirGroup` is given another aircraft model.
void ReopenAircraftChangeWindow();
void BuildAirGroupAircraftWindow(int window);
void DrawAirGroupAircraftWindow(int window);

}  // namespace qv
