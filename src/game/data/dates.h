#pragma once

#include <compare>

namespace qv {

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;

  friend constexpr auto operator<=>(const Date&, const Date&) = default;
};

Date GetCurrentDate();

// A month of 0 or less counts as January; one above 12 has 31 days.
int DaysInMonth(int year, int month);

// True while the game's date is strictly earlier. A negative day stands for the last of the month.
bool DateIsBefore(int year, int month, int day);
inline bool DateIsBefore(Date date) { return DateIsBefore(date.year, date.month, date.day); }
// The same, with the year in the low 16 bits of `packed` and the month in the high 16.
bool PackedDateIsBefore(int packed, int day);

// These two take the month first, ignore the day, and are true for a year of 0 or less.
bool YearMonthReached(int month, int year);
bool YearMonthNotPassed(int month, int year);

// True where the Soviet computer opponent may not place a new rifle brigade at the current date.
bool IsSovietPlacementExcluded(int x, int y, int flag);

}  // namespace qv
