#pragma once

#include <string_view>

namespace qv {

inline constexpr std::u16string_view kProgramVersion = u"2.0.0";

// Sets the window's caption, and `gEngine.windowName`, to the program's name and version.
void SetMainWindowTitle();

}  // namespace qv
