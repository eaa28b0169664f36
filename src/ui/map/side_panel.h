#pragma once

// The right-hand side of the map window: the selected stack, or whatever takes its place.

namespace qv {

// For the map window's build and draw callbacks. The build also sets `gSidePanelWidth`.
void BuildMapSidePanel();
void DrawSidePanelFrame();
// What the air and factory panels draw over that frame.
void DrawSidePanelContents();
// The entry of the selected stack that is shown at a height of the screen, if the stack is that long.
int StackRowAt(int y);

}  // namespace qv
