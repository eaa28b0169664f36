#pragma once

#include <string_view>

// What the stand-ins show in place of a screen that this version lacks. `what` is "The editor" and the like.

namespace qv {

// For a screen's build and draw callbacks: a notice with a way back.
void BuildUnavailableScreen(int window, std::u16string_view what);
void DrawUnavailableScreen(int window);

}  // namespace qv
