#pragma once

// The left and middle columns of the editor's main screen: the scenario's own settings, field by field.

namespace qv {

// Adds them to the main screen being built; `step` is the line step of FONT_EDITOR.
void AddScenarioSettings(int step);

// Ask for the corners of the playable map, which the map's edit panel also offers.
void EditNorthWestLimit();
void EditSouthEastLimit();

}  // namespace qv
