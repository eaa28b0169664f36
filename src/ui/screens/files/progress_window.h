#pragma once

#include <string_view>

// The small window with a bar that stands in for the screen in front during a save, a load or another long operation.

namespace qv {

// An empty text keeps the lines that it has. With none, it tells of the blocks being read or written.
void ShowProgressWindow(std::u16string_view text);
// These three redraw at once. With a percentage of 0 the bar follows the blocks.
void SetProgressPercent(int percent);
void SetProgressLine(std::u16string_view text, int percent);
void RefreshProgressWindow();
// Brings back `gReturnScreen`, which opening the window made the screen that it replaced.
void CloseProgressWindow();

void BuildSaveProgressWindow(int window);
void DrawSaveProgress(int window);

}  // namespace qv
