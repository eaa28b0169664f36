#pragma once

namespace qv {

// Opens the window that sets the colour of the selected HQ's formation, or of the focused air operational group's.
void OpenUnitColorPicker();
void BuildTagColorWindow(int window);
void DrawTagColorWindow(int window);

}  // namespace qv
