/*
 * Formats dates, grouped numbers and packed map positions. Dates are counted in weeks from the
 * current turn and the current date, so the same turn number depends on both being in step.
 */
#include "game/text/number_text.h"

#include "engine/text/format.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"

namespace qv {
namespace {

constexpr int kDaysPerTurn = 7;
constexpr int kPackedColumnFactor = 1000;

Date DateOfTurn(int turn) {
  Date date = GetCurrentDate();
  date.day += (turn - gGame.turn) * kDaysPerTurn;
  // Goes back month by month: 5 January 1942 less one turn is day -2, which becomes 29 December
  // 1941.
  while (date.day <= 0) {
    if (--date.month < 1) date = {date.year - 1, 12, date.day};
    date.day += DaysInMonth(date.year, date.month);
  }
  while (date.day > DaysInMonth(date.year, date.month)) {
    // The length of the old month must be taken off before the month changes: 35 January becomes 4
    // February.
    date.day -= DaysInMonth(date.year, date.month);
    if (++date.month > 12) date = {date.year + 1, 1, date.day};
  }
  return date;
}

}  // namespace

std::u16string FormatGameDate(int turn, DateForm form) {
  const Date date = DateOfTurn(turn);
  const bool shortYear = form == DateForm::MonthShortYear || form == DateForm::Short;
  const bool withDay = form == DateForm::Short || form == DateForm::Full;
  const int year = shortYear ? date.year - 1900 : date.year;
  const std::u16string_view month = gMonthNames[date.month];
  return withDay ? Format(u"%d-%s-%d", date.day, month, year) : Format(u"%s-%d", month, year);
}

std::u16string MonthAbbrev(int month) { return std::u16string(gMonthNames[month]); }

std::u16string FormatNumberGrouped(std::int64_t value, char16_t separator) {
  std::u16string text = Format(u"%d", value);
  // Keeps a separator from following the minus sign, so -123456 gives -123,456.
  const int firstDigit = value < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, separator);
  return text;
}

std::u16string FormatPackedHex(int packed) {
  if (packed <= 0) return {};
  return Format(u"( %d,%d )", packed / kPackedColumnFactor, packed % kPackedColumnFactor);
}

}  // namespace qv
