// The turn's organisation of the computer's air commands: the tree, the fronts' commands and the spread of groups.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Tidies the side's AOG tree, places its special and naval commands and sends groups down to their sub-commands.
void OrganizeAIAirCommands(Side side);
// Brings reserve groups to the side's usable top commands, class by class (1 to 8, backwards on odd turns).
void DistributeAirGroupsByPass(Side side);
// Puts the side's parentless lower AOGs that hold aircraft under its least-loaded top command, following that
// command's HQ, and bases them near it.
void AttachOrphanAirCommands(Side side);
// Axis only: the naval-only groups join the first usable naval command and a free base near its port or HQ.
void PlaceAxisNavalAirGroups();
// Ties each front record to the air HQ and top AOG it names, and those to the record's HQ.
void RefreshFrontAirCommands(Side side);
// Puts the AOG under the AOG of the air HQ, or, when that HQ is missing, the top one or has no other AOG, under that
// of the side's air HQ nearest to the hex.
void AttachAirDivToNearestAirHq(AirDivId aog, UnitId airHq, Hex hex, Side side);

}  // namespace qv
