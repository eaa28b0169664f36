#pragma once

#include "game/data/dates.h"

// The dates that the editor shows for a scenario's settings.

namespace qv {

struct game_s;

// The date at which the scenario's last turn begins. An end turn that falls in 1946 or later is lowered, and stored,
// until it does not.
Date LowerEndTurnBefore1946(game_s& game);

}  // namespace qv
