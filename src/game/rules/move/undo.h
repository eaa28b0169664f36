// Taking back the last move.
#pragma once

namespace qv {

// Set by a snapshot; cleared by an undo and by whatever makes a move final, such as a capture or a loss.
extern bool gUndoAllowed;

// Remembers the state before the units of the order record move.
void SaveUndoState();
// Restores that state, or tells the player "May not undo last move".
void UndoLastMove();
// Drops the snapshot, which belongs to a game that is no longer loaded.
void DiscardUndoState();

}  // namespace qv
