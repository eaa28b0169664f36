#pragma once

namespace qv {

void BuildFindWindow(int window);
void DrawFindWindow(int window);
// Closes the find window and returns to the map.
void CloseFindWindow();

}  // namespace qv
