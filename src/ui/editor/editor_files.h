#pragma once

// The editor's file buttons and the two views of its main screen that go with them: the load prompt while nothing is
// open, and the table of data files while the generic data is.

namespace qv {

// Asks before dropping what is open, then opens the scenario load screen, which comes back to the editor.
void OpenScenarioLoadScreen();
// Asks the same, then empties the game.
void CloseEditorData();
// Saves as "dat/scen/NAME.scn" under the scenario's own name, asking before it overwrites.
void EditorSaveScenario();
void LoadGenericData();
// Writes the data files that are ticked for saving.
void SaveGenericData();
void DumpDatFiles();

// The main screen's content while nothing is open, and while the generic data is.
void AddLoadPromptView();
void AddGenericDataView();

}  // namespace qv
