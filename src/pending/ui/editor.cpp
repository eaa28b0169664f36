// Stands in for the parts of the scenario editor that are not built yet: the record screens but the units editor,
// the pickers that it does not own and the CSV screen.

#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/state/screen.h"
#include "pending/ui/editor_stand_ins.h"
#include "pending/ui/unavailable.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/main_screen.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

constexpr std::u16string_view kEditor = u"The editor";
constexpr std::u16string_view kNotAvailable = u"is not available in this version.";

struct RecordScreen {
  WindowKey window;
  EditorScreen kind;
  std::u16string_view name;
};
constexpr RecordScreen kRecordScreens[] = {
    {kWindowEditorAirGroups, EditorScreen::AirGroups, u"The air groups editor"},
    {kWindowEditorLeaders, EditorScreen::Leaders, u"The leaders editor"},
    {kWindowEditorGroundElements, EditorScreen::GroundElements, u"The ground elements editor"},
    {kWindowEditorAircraft, EditorScreen::Aircraft, u"The aircraft editor"},
    {kWindowEditorDevices, EditorScreen::Devices, u"The devices editor"},
    {kWindowCsv, EditorScreen::Csv, u"The CSV screen"},
};

// The editor's frame, with its tabs, around a notice.
void BuildRecordScreenStandIn(int window, const RecordScreen& screen) {
  BeginEditorScreen(window, screen.kind);
  SelectFont(FONT_LARGE);
  AddText(200, 300, u"%s %s", screen.name, kNotAvailable).Color(GC_INACTIVE);
}

// The pickers open from the record screens above; each keeps its frame and title until its list is built.
struct PendingPicker {
  WindowKey window;
  std::u16string_view title;
};
constexpr PendingPicker kPickers[] = {
    {kWindowPickHqUnit, u"PICK HQ UNIT"},
    {kWindowPickDeviceType, u"PICK DEVICE TYPE"},
    {kWindowPickAircraft, u"PICK AIRCRAFT"},
    {kWindowPickAircraftType, u"PICK AIRCRAFT TYPE"},
    {kWindowPickGroundElementType, u"PICK GROUND ELEMENT TYPE"},
    {kWindowPickDevice, u"PICK DEVICE"},
    {kWindowPickLeader, u"PICK LEADER"},
    {kWindowPickAirGroup, u"PICK AIR GROUP TO RENAME"},
};

void LeavePendingPicker() {
  ClosePanel(gCurrentScreen);
  OpenPanel(CurrentEditorScreen());
}

void BuildPendingPicker(const PendingPicker& picker) {
  BuildPicker({.window = picker.window, .title = picker.title, .exitTooltip = u"Exit", .exit = LeavePendingPicker});
  SelectFont(FONT_LARGE);
  AddText(200, 300, u"The list %s", kNotAvailable).Color(GC_INACTIVE);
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
  for (const RecordScreen& screen : kRecordScreens) {
    RegisterPanel(
        screen.window, [&screen](int window) { BuildRecordScreenStandIn(window, screen); }, 200);
    SetPanelDrawCallback(screen.window, DrawPickerBackground);
  }
  for (const PendingPicker& picker : kPickers) {
    RegisterPanel(
        picker.window, [&picker](int) { BuildPendingPicker(picker); }, 200);
    SetPanelDrawCallback(picker.window, DrawPickerBackground);
  }
  RegisterUnavailable(R"(=BCD_)", 200);
}

void OpenAirGroupInEditor(AirGroupId) { SayUnavailable(kEditor); }

void ClearCsvFileTable() {}

}  // namespace qv
