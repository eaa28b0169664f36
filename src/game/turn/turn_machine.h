#pragma once

// The turn machine: the one place where the sides alternate and the date advances.

namespace qv {

// Carries out what the game state asks for. The main loop calls it once a tick.
void RunGameState();
// Ends the moving side's turn (playing it first for the computer), runs the next side's logistics and hands over.
void EndSideTurn();
// For tools and tests, which have no main loop: ends the turn of the side to move and starts the other side's, whether
// or not the computer runs that. `gGame.gameOver` then says whether the game has ended.
void EndTurnAtOnce();
// Moves the turn on by one and the date by a week; nothing on the last turn.
void AdvanceGameDate();

}  // namespace qv
