// Stands in for the parts of the scenario editor that are not built yet: the CSV screen, and the windows that the
// window table names but no screen of the editor opens (the rank picker and the ship class screens).

#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "pending/ui/editor_stand_ins.h"
#include "pending/ui/unavailable.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/main_screen.h"

namespace qv {

namespace {

constexpr std::u16string_view kEditor = u"The editor";

// The editor's frame, with its tabs, around a notice.
void BuildCsvScreenStandIn(int window) {
  BeginEditorScreen(window, EditorScreen::Csv);
  SelectFont(FONT_LARGE);
  AddText(200, 300, u"The CSV screen is not available in this version.").Color(GC_INACTIVE);
}

void RegisterUnavailable(std::string_view keys, int layer) {
  for (const WindowKey key : keys) {
    RegisterPanel(
        key, [](int window) { BuildUnavailableScreen(window, kEditor); }, layer);
    SetPanelDrawCallback(key, DrawUnavailableScreen);
  }
}

}  // namespace

void RegisterPendingEditorWindows() {
  RegisterPanel(kWindowCsv, BuildCsvScreenStandIn, 200);
  SetPanelDrawCallback(kWindowCsv, DrawPickerBackground);
  RegisterUnavailable(R"(=BCD)", 200);
}

void ClearCsvFileTable() {}

}  // namespace qv
