#pragma once

#include "game/events/game_event.h"

namespace qv {

// Runs every active event of a phase whose dates, conditions and roll allow it.
void RunGameEvents(EventCheckPhase phase);

}  // namespace qv
