#pragma once

#include "game/data/ids.h"

// The passwords of a play-by-e-mail game. They travel in the game record, as salted hashes.

namespace qv {

// Whether the side's player has been asked for one, even if he chose none.
bool HasChosenPassword(Side side);
// Asks the side's player for a new one.
void SetPlayerPassword(Side side);
// Asks for it; true when the answer is right. No answer is right for a side that has none.
bool AskPlayerPassword(Side side);

}  // namespace qv
