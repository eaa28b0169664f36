// Scripted holds, port and staging services, and small tests of the computer opponent.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Puts the side's groups of air profile 8 back to their plain duty before the air planning.
void ResetAirGroupsOfProfile8(Side side);

}  // namespace qv
