#pragma once

#include "game/data/ids.h"
#include "game/window_keys.h"

// The ways from the game's screens into the scenario editor.

namespace qv {

// Registers the editor's screens, its pickers and the CSV screen.
void RegisterEditorWindows();

void EnterEditor();
// The record screen that the editor showed last.
WindowKey CurrentEditorScreen();

// Each leaves the screen in front, to which it returns, for the record's own.
void OpenUnitEditorRecord(UnitId unit);
void OpenAirGroupInEditor(AirGroupId group);
void OpenCityInEditor(CityId city);

void EditorSaveScenario();
// Asks for a new change of the city's owner.
void PromptCityOwnerDate(CityId city);
// Asks for depth ranges and sets the water's tiles by them.
void ResetWaterTiles();

// What the editor adds in place of the top bar and of the side panel.
void DrawMapEditMode();
void DrawHexArtEditor();

}  // namespace qv
