// Periods of service, and the week before a date.
#pragma once

#include "game/data/dates.h"

namespace qv {

struct weaponSet_s;

// True from the first day of the first month up to, but not on, the last day of the last. A year of 0 or less leaves
// that end open.
bool IsInDateWindow(int firstYear, int firstMonth, int lastYear, int lastMonth);
bool IsLoadoutInDateWindow(const weaponSet_s& loadout);

// The date seven days earlier.
Date StepDateBackOneWeek(Date date);

}  // namespace qv
