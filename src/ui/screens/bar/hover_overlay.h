#pragma once

namespace qv {

// The draw callback of the window over all screens that shows the hex pop-up or a tooltip once it is due.
void DrawHoverOverlay();

}  // namespace qv
