#pragma once

namespace qv {

void BuildVictoryPointsWindow(int window);
void DrawVictoryPointsWindow(int window);

// Adds the current and the projected points to the panel being built.
void AddScoringSummary(int x, int y);

}  // namespace qv
