#pragma once

#include "game/data/dates.h"

namespace qv {

// The date so many days later, carrying into one further month at most.
Date AddDaysToDate(Date date, int days);
// The date so many weeks later; unchanged for 0 or less.
Date AddWeeksToDate(Date date, int weeks);
// The weeks it takes to reach or pass a date; from today unless `start` has a year.
int WeeksUntilDate(Date target, Date start = {});

}  // namespace qv
