#pragma once

namespace qv {

void BuildFindWindow(int window);
void DrawFindWindow(int window);
// Forgets what was found; the next search starts from the north-west corner of the map.
void ResetFindWindow();
// Closes the find window and returns to the map.
void CloseFindWindow();

}  // namespace qv
