#pragma once

// The screens' share of the set-up after loading.

namespace qv {

// Lays out the map's grid afresh, and forgets what was selected, found or listed in the previous game.
void ResetScreensForLoadedGame();
void ChooseTopBarGroupAfterLoad(bool newGame);

}  // namespace qv
