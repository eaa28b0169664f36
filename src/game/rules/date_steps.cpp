/*
 * Adds days and weeks to calendar dates and counts weeks by repeated addition, one month boundary
 * at a time.
 */
#include "game/rules/date_steps.h"

namespace qv {
namespace {

constexpr int kDaysPerWeek = 7;

}  // namespace

Date AddDaysToDate(Date date, int days) {
  date.day += days;
  const int length = DaysInMonth(date.year, date.month);
  if (date.day <= length) return date;
  return date.month >= 12 ? Date{date.year + 1, 1, date.day - length}
                          : Date{date.year, date.month + 1, date.day - length};
}

Date AddWeeksToDate(Date date, int weeks) {
  for (int week = 0; week < weeks; ++week) date = AddDaysToDate(date, kDaysPerWeek);
  return date;
}

// Counts part weeks as whole: a target 10 days ahead gives 2, and one on or before the start gives
// 0.
int WeeksUntilDate(Date target, Date start) {
  int weeks = 0;
  for (Date date = start.year < 1 ? GetCurrentDate() : start; date < target; date = AddWeeksToDate(date, 1)) ++weeks;
  return weeks;
}

}  // namespace qv
