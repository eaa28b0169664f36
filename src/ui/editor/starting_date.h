#pragma once

#include <optional>

#include "game/data/dates.h"
#include "game/data/game_codes.h"

namespace qv {

// Asks for a scenario's starting year, month and day within what the edition allows; nothing when an answer falls
// outside it.
std::optional<Date> AskStartingDate(Expansion expansion);

}  // namespace qv
