// The computer's upkeep of its tree of air commands (AOGs): where commands are attached and which groups they hold.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Puts `child` under `parent` when it ranks lower and, for the Soviets, when its designation fits the parent's:
// fleet air commands take only their fleet's, the long-range command only long-range ones, and a corps only its
// own designation (a long-range corps only long-range divisions). Whether it tried.
bool TryReattachAirCommand(AirDivId parent, AirDivId child);

}  // namespace qv
