#pragma once

namespace qv {

// Drops all that the map window remembers about the records of a game.
void ForgetMapState();
// Closes every detail display and picker.
void ClearDetailModes();
// Backs out of the current detail display or pick by one level.
void CancelSelectionStep();
// The same, and rebuilds the map: what the exit buttons of the displays do.
void CancelSelectionAndRedraw();

// Lists all the units of the selected hex afresh as the selected stack.
void RelistSelectedHex();

}  // namespace qv
