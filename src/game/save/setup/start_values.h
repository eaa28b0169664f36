#pragma once

// The values that the records of a scenario are given when a game starts from it.

namespace qv {

// Stocks the boxes, takes the regions that they stand for out of play, and notes who holds each region.
void PrepareTheaterBoxes();
// Gives untrained ground crews their base's morale as experience, and forgets battles won and lost.
void SetUnitStartValues();
// Drops the retired leaders, hides those still to come, and makes the promotions that are past.
void BringLeadersUpToDate();
// Turns the withdrawal turns of older files into scheduled transfers.
void ScheduleWithdrawals();
// Resets the cities, and erases those that the scenario's edition has no map for.
void SetCityStartValues();
// Gives a rail yard of size 1 to every depot on a rail line that has none.
void GiveDepotsRailyards();
// Puts the Soviet motorized units in reserve for a human's opening turn of June 1941.
void AlertSovietMobileReserves();
// Gives the rail yards of the national supply sources the size that they have in short scenarios.
void ResizeNationalSourceRailyards();

}  // namespace qv
