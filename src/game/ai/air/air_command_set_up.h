#pragma once

#include "game/data/ids.h"

// Brings the side's air command tree into shape for the turn and hands its groups out.
namespace qv {

// Once in a computer-run side's turn, before its air phase: the tree, the special commands and the groups.
void OrganizeAIAirCommands(Side side);
// Eight passes, aircraft class 1 to 8 (8 down to 1 on odd turns), over the side's usable top air commands that the
// stance gate lets the computer handle, each bringing reserve groups of the class to the command.
void DistributeAirGroupsByPass(Side side);

}  // namespace qv
