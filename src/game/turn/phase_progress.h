#pragma once

#include <string_view>

// The steps that an automatic phase has announced, as the progress panel shows them.

namespace qv {

// As a percentage for ShowPhaseProgress: leave the bar where it is.
inline constexpr int kKeepProgressPercent = -1;

// Announces a step, redraws and waits briefly. A percent below 1 leaves the bar where it is.
void ShowPhaseProgress(std::u16string_view text, int percent);
// Empties the lines and leaves the percentage alone.
void ClearPhaseProgressLines();

}  // namespace qv
