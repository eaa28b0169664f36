/*
 * Ties the editor's window keys to the functions that build them and, for the panels registered
 * directly here, to the callbacks that draw behind them. Editors with several windows bring their
 * own registration functions, so the one call to RegisterEditorWindows reaches the record screens,
 * the pickers and the CSV screen alike. For each panel registered here, RegisterPanel comes before
 * the Set calls that use the same key.
 */
#include "engine/gui/panels.h"
#include "game/window_keys.h"
#include "pending/ui/editor_stand_ins.h"
#include "ui/editor/air_groups/air_groups_editor.h"
#include "ui/editor/csv_screen.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/equipment/equipment_editors.h"
#include "ui/editor/functions_panel.h"
#include "ui/editor/hq_picker.h"
#include "ui/editor/leaders/leaders_editor.h"
#include "ui/editor/locations/locations_editor.h"
#include "ui/editor/main_screen.h"
#include "ui/editor/nations/nations_editor.h"
#include "ui/editor/region_editor.h"
#include "ui/editor/theater_box_picker.h"
#include "ui/editor/toe/toe_editor.h"
#include "ui/editor/units/units_editor.h"
#include "ui/editor/withdrawal_list.h"
#include "ui/widgets/color_picker.h"

namespace qv {

void RegisterEditorWindows() {
  constexpr int kEditorLayer = 200;
  RegisterPanel(kWindowEditorMain, BuildEditorMainScreen, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorMain, DrawEditorMainBackground);
  RegisterPanel(kWindowEditorFunctions, BuildEditorFunctionsPanel, 250);
  SetPanelDrawCallback(kWindowEditorFunctions, DrawEditorFunctionsPanel);
  RegisterUnitsEditorWindows();
  RegisterEquipmentEditorWindows();
  RegisterLeadersEditorWindows();
  RegisterAirGroupsEditorWindows();
  RegisterWithdrawalListWindow();
  RegisterHqPickerWindow();
  RegisterToeEditorWindows();
  RegisterLocationsEditorWindows();
  RegisterNationsEditorWindows();
  RegisterPanel(kWindowPickTheaterBox, BuildTheaterBoxPicker, kEditorLayer);
  SetPanelDrawCallback(kWindowPickTheaterBox, DrawPickerBackground);
  // DrawRegionEditor stands in the build slot in spite of its name; what is drawn behind the panel
  // comes from DrawRegionEditorBackground.
  RegisterPanel(kWindowEditorMapRegions, DrawRegionEditor, kEditorLayer);
  SetPanelDrawCallback(kWindowEditorMapRegions, DrawRegionEditorBackground);
  SetPanelClickCallback(kWindowEditorMapRegions, DragColorPicker);
  RegisterCsvScreen();
  RegisterPendingEditorWindows();
}

}  // namespace qv
