/*
 * Asks for a year, a month and a day in turn and checks each against a table chosen by the
 * edition. The first answer that does not fit ends the questions with an empty result, so a
 * returned Date has passed all the checks.
 */
#include "ui/editor/starting_date.h"

#include "engine/dialogs/prompts.h"

namespace qv {

namespace {

// Both ends are included.
struct Range {
  int first;
  int last;
  std::u16string_view prompt;

  bool Holds(int value) const { return value >= first && value <= last; }
};

// The months that a year offers, and whether its last month starts on its first day without asking.
struct YearRule {
  int year;
  Range months;
  bool lastMonthFixed = false;
};

// This game's own war runs from the invasion to the end of May 1945, and June 1945 opens on its first.
constexpr YearRule kThisGameYears[] = {
    {1941, {6, 12, u"Enter Starting Month (6..12)"}},     {1942, {1, 12, u"Enter Starting Month (1..12)"}},
    {1943, {1, 12, u"Enter Starting Month (1..12)"}},     {1944, {1, 12, u"Enter Starting Month (1..12)"}},
    {1945, {1, 6, u"Enter Starting Month (1..5)"}, true},
};
constexpr YearRule kSiblingYears[] = {
    {1942, {11, 12, u"Enter Starting Month (11..12)"}},
    {1943, {1, 12, u"Enter Starting Month (1..12)"}},
    {1944, {1, 12, u"Enter Starting Month (1..12)"}},
    {1945, {1, 6, u"Enter Starting Month (1..6)"}, true},
};
constexpr YearRule kBaseYears[] = {
    {1943, {6, 12, u"Enter Starting Month (6..12)"}},
    {1944, {1, 12, u"Enter Starting Month (1..12)"}},
    {1945, {1, 6, u"Enter Starting Month (1..6)"}, true},
};

// Taking the array by reference lets one function serve tables of different lengths.
template <std::size_t kCount>
std::optional<Date> AskWithin(const YearRule (&years)[kCount], std::u16string_view yearPrompt) {
  const int year = PromptInteger(yearPrompt);
  for (const YearRule& rule : years) {
    if (rule.year != year) continue;
    const int month = PromptInteger(rule.months.prompt);
    if (!rule.months.Holds(month)) return std::nullopt;
    // June 1945 comes back as the first of the month, without a question about the day.
    if (rule.lastMonthFixed && month == rule.months.last) return Date{year, month, 1};
    const int days = DaysInMonth(year, month);
    // Only kThisGameYears has 1941, so this start on the 22nd cannot arise for the other editions.
    // June has 30 days, which leaves 22 to 30.
    const bool invasionMonth = year == 1941 && month == 6;
    const int firstDay = invasionMonth ? 22 : 1;
    const int day = invasionMonth ? PromptInteger(u"Enter Starting Day (22..%d)", days)
                                  : PromptInteger(u"Enter Starting Day (1..%d)", days);
    if (day < firstDay || day > days) return std::nullopt;
    return Date{year, month, day};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Date> AskStartingDate(Expansion expansion) {
  switch (expansion) {
    case Expansion::ThisGame: return AskWithin(kThisGameYears, u"Enter Starting Year (1941..1945)");
    case Expansion::Sibling: return AskWithin(kSiblingYears, u"Enter Starting Year (1942..1945)");
    // Leaves the switch for the base table below, which also serves a value that no case names.
    case Expansion::Base: break;
  }
  return AskWithin(kBaseYears, u"Enter Starting Year (1943..1945)");
}

}  // namespace qv
