// Stands in for the parts of the scenario editor that are not built yet: the record screens but the units editor,
// and the pickers that it does not own.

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
    {kWindowEditorLocations, EditorScreen::Locations, u"The locations editor"},
    {kWindowEditorLeaders, EditorScreen::Leaders, u"The leaders editor"},
    {kWindowEditorToe, EditorScreen::Toe, u"The TOE(OB) editor"},
    {kWindowEditorGroundElements, EditorScreen::GroundElements, u"The ground elements editor"},
    {kWindowEditorAircraft, EditorScreen::Aircraft, u"The aircraft editor"},
    {kWindowEditorDevices, EditorScreen::Devices, u"The devices editor"},
    {kWindowEditorNations, EditorScreen::Nations, u"The nations and weather editor"},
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
    {kWindowPickToeType, u"PICK TOE(OB) TYPE"},
    {kWindowPickTheaterBox, u"PICK THEATER BOX"},
    {kWindowPickObClass, u"PICK OB CLASS"},
    {kWindowPickDeviceType, u"PICK DEVICE TYPE"},
    {kWindowPickAircraft, u"PICK AIRCRAFT"},
    {kWindowPickAircraftType, u"PICK AIRCRAFT TYPE"},
    {kWindowPickGroundElementType, u"PICK GROUND ELEMENT TYPE"},
    {kWindowPickDevice, u"PICK DEVICE"},
    {kWindowPickLeader, u"PICK LEADER"},
    {kWindowPickAirGroup, u"PICK AIR GROUP TO RENAME"},
    {kWindowPickFactoryType, u"PICK TYPE OF FACTORY"},
    {kWindowPickFactoryCity, u"PICK CITY TO MOVE FACTORIES TO:"},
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
void OpenCityInEditor(CityId) { SayUnavailable(kEditor); }

void PromptCityOwnerDate(CityId) { SayUnavailable(kEditor); }

}  // namespace qv
