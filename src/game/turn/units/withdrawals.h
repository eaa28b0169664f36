#pragma once

#include "game/data/ids.h"

// Units and air groups that leave the front by schedule or by order.

namespace qv {

// Withdraws, transfers or disbands the side's units that are due; weak ones go to refit instead.
void WithdrawUnits(Side side);
// The same for the side's air groups and their commands.
void WithdrawAirGroups(Side side);
// Runs ProcessScheduledWithdrawal for each of the side's units on the map that has a withdrawal turn.
void SetUnitWithdrawals(Side side);
// Announces the unit's withdrawal five turns ahead and carries it out on the day.
void ProcessScheduledWithdrawal(UnitId unit);
// Carries out the next entry of the unit's transfer schedule.
void TransferUnitToBox(UnitId unit);
// Carries out the next entry of the group's transfer schedule.
void TransferAirGroupToBox(AirGroupId group);

}  // namespace qv
