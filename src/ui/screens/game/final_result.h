#pragma once

namespace qv {

// Leaves the map for the screen that names the winner.
void ShowFinalResultScreen();
void BuildFinalResultWindow(int window);
void DrawFinalResultWindow(int window);

}  // namespace qv
