#pragma once

// The recorded opening turn of a scenario, played back for a computer-run side. `PlayRecordedScriptOnce`, the guarded
// entry, is declared with the computer's turn (computer_turn.h).
namespace qv {

// Replays every recorded order for the side to move: break-downs, HQ changes, moves and battles. Empties the list,
// marks the script played and rewinds the write position.
void PlayRecordedScript();

}  // namespace qv
