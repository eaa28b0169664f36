/*
 * Tests the current date against a period of service and steps a date back across a month or year
 * boundary.
 */
#include "game/rules/date_windows.h"

#include "game/data/aircraft.h"

namespace qv {

bool IsInDateWindow(int firstYear, int firstMonth, int lastYear, int lastMonth) {
  constexpr int kLastDayOfMonth = -1;
  if (firstYear > 0 && DateIsBefore(firstYear, firstMonth, 1)) return false;
  return lastYear <= 0 || DateIsBefore(lastYear, lastMonth, kLastDayOfMonth);
}

bool IsLoadoutInDateWindow(const weaponSet_s& loadout) {
  return IsInDateWindow(loadout.year, loadout.month, loadout.lastYear, loadout.lastMonth);
}

Date StepDateBackOneWeek(Date date) {
  date.day -= 7;
  if (date.day > 0) return date;
  if (--date.month < 1) {
    date.month = 12;
    --date.year;
  }
  // The month is already the earlier one, so 3 March becomes -4 and then 24 February in a 28-day
  // month.
  date.day += DaysInMonth(date.year, date.month);
  return date;
}

}  // namespace qv
