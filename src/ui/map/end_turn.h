#pragma once

namespace qv {

// Runs the air phase or, after it, ends the turn, each on the player's word. A server game opens the turn bar.
void EndTurnCommand();
// The same without the detour, for the turn bar's own button.
void RunEndTurnSteps();
// Clears the selection and the side panels, and asks the turn machine to end the turn.
void ResetTurnUiState();

}  // namespace qv
