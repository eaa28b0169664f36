// The Soviet air commands that follow no front, and the moves of sub-commands between air commands.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Moves the smallest fitting low-level AOG under `parent` (a German designation by `type` 1 to 6, or command kind
// -type) under `aog` and bases its groups near it. The Soviet side to move uses MoveSovietSubCommandToAirDiv.
void MoveSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night, int maxAircraft);
// The same by Soviet designations, choosing the one with the fewest groups.
void MoveSovietSubCommandToAirDiv(AirDivId parent, AirDivId aog, int type, bool heavy, bool night);

}  // namespace qv
