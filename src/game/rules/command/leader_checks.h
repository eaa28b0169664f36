// Tests of a unit's commanders: its own leader tries first, then each HQ above it at worse odds. True is a pass.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Also raises the command penalty shown in the unit's supply details.
bool LeaderAdminCheck(UnitId unit);
bool LeaderInitiativeCheck(UnitId unit);
bool LeaderAirCheck(UnitId unit);
bool LeaderMoraleCheck(UnitId unit);
bool LeaderNavalCheck(UnitId unit);
bool LeaderMechCheck(UnitId unit);
bool LeaderInfantryCheck(UnitId unit);

// What a unit's checks suffer for reporting to an HQ above corps level.
int HqLevelCommandPenalty(UnitId unit);
// How many HQs beyond the first the parts of a broken-down unit report to: 0 to 2.
int MixedCommandCount(UnitId unit);

}  // namespace qv
