#pragma once

namespace qv {

// The small map in the lower left corner, with the units and the part in view.
void DrawJumpMap();
// The keys of the editor's hex art mode.
void DrawEditorHotkeyHelp();

}  // namespace qv
