#pragma once

// The list of scripted moves and attacks, whose hexes are picked on the map.

namespace qv {

// The row of `gAiScripts` being edited, and the turn that new rows get.
inline int gScriptRow = 0;
inline int gScriptTurn = 1;

void BuildScriptWindow(int window);
void DrawScriptWindow(int window);

// Gives each marked unit of the selected stack a row that moves it to the target of the row being edited.
void AddScriptRowsForSelection();

}  // namespace qv
