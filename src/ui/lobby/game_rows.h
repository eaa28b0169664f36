#pragma once

#include <functional>

#include "net/misc_data.h"

// The rows of the games view: one entry's title, state, players, notes and date, parsed from its payload.

namespace qv {

inline constexpr int kLobbyRowHeight = 18;

// Adds the rows of a challenge, or with `isGame` of a game, to the section's list; answers the lines taken.
int DrawRow(const ServerGame& entry, bool isGame, int rowId, std::function<void(int)> select, int x, int y,
            int lineHeight);

// A game that ended with a side left empty.
inline bool WasResigned(const ServerGame& game) { return game.HasVacantSide(); }

}  // namespace qv
