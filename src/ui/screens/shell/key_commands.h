#pragma once

namespace qv {

// The draw callback of the key-command window: binds the keyboard commands that the game state allows.
void RegisterKeyCommands(int window, int mode);

// Selects the next hex, or the previous one, that holds units of the side in play.
void SelectAdjacentUnitHex(bool previous);
// Opens or closes the display that forms new units; only the Soviet side has it.
void ToggleFormUnitsMode();
// Builds a fortified unit in the selected hex and adds it to the selection.
void CreateFortifiedUnit();

}  // namespace qv
