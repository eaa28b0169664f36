#pragma once

namespace qv {

// Sets the window's caption, and `gEngine.windowName`, to the program's name and version.
void SetMainWindowTitle();

}  // namespace qv
