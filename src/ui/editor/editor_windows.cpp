#include "engine/gui/panels.h"
#include "game/window_keys.h"
#include "pending/ui/editor_stand_ins.h"
#include "ui/editor/csv_screen.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/functions_panel.h"
#include "ui/editor/main_screen.h"
#include "ui/editor/region_editor.h"
#include "ui/editor/units/units_editor.h"
#include "ui/widgets/color_picker.h"

namespace qv {

void RegisterEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorMain, BuildEditorMainScreen, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorMain, DrawEditorMainBackground);
  RegisterPanel(kWindowEditorFunctions, BuildEditorFunctionsPanel, 250);
  SetPanelDrawCallback(kWindowEditorFunctions, DrawEditorFunctionsPanel);
  RegisterUnitsEditorWindows();
  RegisterPanel(kWindowEditorMapRegions, DrawRegionEditor, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorMapRegions, DrawRegionEditorBackground);
  SetPanelClickCallback(kWindowEditorMapRegions, DragColorPicker);
  RegisterCsvScreen();
  RegisterPendingEditorWindows();
}

}  // namespace qv
