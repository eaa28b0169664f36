#pragma once

// The right column of the editor's main screen: the operations on the whole scenario.

namespace qv {

// Adds the heading and the buttons to the main screen being built; `step` is the line step of FONT_EDITOR.
void AddScenarioFunctions(int step);

}  // namespace qv
