// Stands in for the scenario editor.

#include "engine/gui/panels.h"
#include "pending/ui/unavailable.h"
#include "ui/editor/editor_screens.h"

namespace qv {

namespace {

constexpr std::u16string_view kEditor = u"The editor";

void RegisterUnavailable(std::string_view keys, int layer) {
  for (const WindowKey key : keys) {
    RegisterPanel(
        key, [](int window) { BuildUnavailableScreen(window, kEditor); }, layer);
    SetPanelDrawCallback(key, DrawUnavailableScreen);
  }
}

}  // namespace

void RegisterEditorWindows() {
  RegisterUnavailable(R"(&',052:9;()*+z-./167843@=BCD><?A\_)", 200);
  RegisterUnavailable("gn", 250);
}

void EnterEditor() { SayUnavailable(kEditor); }
WindowKey CurrentEditorScreen() { return kWindowEditorMain; }

void OpenUnitEditorRecord(UnitId) { SayUnavailable(kEditor); }
void OpenAirGroupInEditor(AirGroupId) { SayUnavailable(kEditor); }
void OpenCityInEditor(CityId) { SayUnavailable(kEditor); }

void EditorSaveScenario() { SayUnavailable(kEditor); }
void PromptCityOwnerDate(CityId) { SayUnavailable(kEditor); }

void ClearCsvFileTable() {}

void DrawMapEditMode() {}
void DrawHexArtEditor() {}

}  // namespace qv
