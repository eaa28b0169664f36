#pragma once

namespace qv {

// The draw callback of the timed message window.
void DrawTimedMessageWindow();

}  // namespace qv
