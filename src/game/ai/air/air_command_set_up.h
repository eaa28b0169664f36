#pragma once

#include "game/data/ids.h"

// Brings the side's air command tree into shape for the turn and hands its groups out.
namespace qv {

void OrganizeAIAirCommands(Side side);

}  // namespace qv
