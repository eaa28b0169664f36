#pragma once

// The EDITOR FUNCTIONS panel, which works on the units or the air groups that the Commander's Report has selected.

namespace qv {

void BuildEditorFunctionsPanel(int window);
void DrawEditorFunctionsPanel(int window);

}  // namespace qv
