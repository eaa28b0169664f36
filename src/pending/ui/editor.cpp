// Stands in for the windows that the window table names but no screen of the editor opens: the rank picker and the
// ship class screens.

#include <string_view>

#include "engine/gui/panels.h"
#include "game/window_keys.h"
#include "pending/ui/editor_stand_ins.h"
#include "pending/ui/unavailable.h"

namespace qv {

void RegisterPendingEditorWindows() {
  for (const WindowKey key : std::string_view(R"(=BCD)")) {
    RegisterPanel(
        key, [](int window) { BuildUnavailableScreen(window, u"The editor"); }, 200);
    SetPanelDrawCallback(key, DrawUnavailableScreen);
  }
}

}  // namespace qv
