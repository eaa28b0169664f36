#pragma once

namespace qv {

// Adds an entry of the selected stack to the side panel: a full box, or a compact row when the stack is long.
void ShowUnitPanelRow(int row);

}  // namespace qv
