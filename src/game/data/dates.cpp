/*
 * Answers questions about the game's current date, which is read afresh from gGame on each call.
 * Comparisons rest on the member order of Date: year, then month, then day.
 */
#include "game/data/dates.h"

#include <algorithm>
#include <cstdint>

#include "game/data/game_record.h"
#include "game/data/table.h"

namespace qv {
namespace {

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Both dates leave the day at 0, so only year and month count.
std::strong_ordering CompareCurrentMonth(int month, int year) {
  return Date{gGame.year, gGame.month} <=> Date{year, std::max(month, 1)};
}

}  // namespace

Date GetCurrentDate() { return {gGame.year, gGame.month, gGame.day}; }

int DaysInMonth(int year, int month) {
  constexpr Array<int, 12, 1> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int kFebruary = 2;
  if (month == kFebruary && IsLeapYear(year)) return 29;
  return kDays[std::clamp(month, 1, 12)];
}

bool DateIsBefore(int year, int month, int day) {
  // With the year or month unset, there is no month to measure, so day 1 is used.
  if (day < 0) day = year > 0 && month > 0 ? DaysInMonth(year, month) : 1;
  return GetCurrentDate() < Date{year, month, day};
}

bool PackedDateIsBefore(int packed, int day) {
  // June 1943 is packed as 6 * 65536 + 1943 = 395159.
  return DateIsBefore(static_cast<int16_t>(packed), static_cast<int16_t>(packed >> 16), static_cast<int16_t>(day));
}

bool YearMonthReached(int month, int year) { return year <= 0 || std::is_gteq(CompareCurrentMonth(month, year)); }

bool YearMonthNotPassed(int month, int year) { return year <= 0 || std::is_lteq(CompareCurrentMonth(month, year)); }

}  // namespace qv
