#pragma once

#include "game/data/ids.h"

// The support units and reserves that join a battle.

namespace qv {

// What ReserveMoveCost answers for a unit that cannot reach the battle.
inline constexpr int kReserveCannotCome = 999;

// Adds the fighting units' attachments, and the support units that nearby HQs commit.
void AddHqSupportUnits();
// Adds those of the side's nearby reserves that react in time.
void CommitReserves(Side side);
// The move points that the reserve needs to reach the battle. Draws random numbers.
int ReserveMoveCost(UnitId unit);
// How slowly the reserve reacts, 1 to 3. Draws random numbers.
int ReserveResponseLevel(UnitId unit);
// The distinct HQs of the side's fighting units.
int CountFightingHqs(Side side);

}  // namespace qv
