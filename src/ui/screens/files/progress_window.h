#pragma once

namespace qv {

// The callbacks of the window that follows a save, a load or another long operation.
void BuildSaveProgressWindow(int window);
void DrawSaveProgress(int window);

}  // namespace qv
