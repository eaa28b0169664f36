/*
 * Turns the text of table cells into checked values and deals out record ids. A bad cell is
 * reported through the row or its place, so that the message can point to the source. The number,
 * month and list readers build on each other, while IdDealer keeps its own state: claimed ids have
 * to be reserved before the first id is dealt.
 */
#include "scenario/database/cells.h"

#include <cstdint>
#include <utility>

#include "engine/text/unicode.h"
#include "game/data/nation.h"

namespace qv {

Month ParseMonth(std::string_view text, const SourcePlace& place) {
  const std::vector<std::string> parts = SplitAndTrim(text, '-');
  // Text that does not split into exactly two parts becomes the year 0, which the range check
  // below then rejects with the same message as a wrong date.
  const Month date = parts.size() == 2 ? Month{ParseInt(parts[0], place), ParseInt(parts[1], place)} : Month{};
  if (date.year < kFirstWarYear || date > kLastMonth || date.month < 1 || date.month > 12) {
    place.Fail(Quoted(text) + " is not a month of the war, such as 1942-06");
  }
  return date;
}

Month MonthOr(const Row& row, std::string_view column, Month fallback) {
  return row.Has(column) ? ParseMonth(row.Text(column), row.place()) : fallback;
}

std::vector<std::string> WordsAt(const Row& row, std::string_view column, int count) {
  std::vector<std::string> words = row.List(column, ' ');
  // Columns may be lined up with several blanks, which leave empty words between the values; these
  // must not count.
  std::erase(words, "");
  if (std::ssize(words) != count) row.Fail(Quoted(column) + " must hold " + std::to_string(count) + " values");
  return words;
}

std::vector<int> NumbersAt(const Row& row, std::string_view column, int count, int least, int most) {
  std::vector<int> numbers;
  for (const std::string& word : WordsAt(row, column, count)) {
    const int number = ParseInt(word, row.place());
    if (number < least || number > most) {
      row.Fail(Quoted(column) + " must be from " + std::to_string(least) + " to " + std::to_string(most));
    }
    numbers.push_back(number);
  }
  return numbers;
}

std::vector<Counted> ParseCounted(std::string_view text, int most, const SourcePlace& place, int largest) {
  constexpr std::string_view kTimes = " x ";
  std::vector<Counted> items;
  for (const std::string& item : SplitAndTrim(text, ',')) {
    // The blanks belong to the separator, so an x inside a name does not split it. "12 x 81mm
    // Mortar" gives 12 and "81mm Mortar".
    const std::size_t times = item.find(kTimes);
    if (times == std::string::npos) {
      items.push_back({1, item});
      continue;
    }
    const int count = ParseInt(item.substr(0, times), place);
    if (count < 0 || count > largest) place.Fail(Quoted(item) + " has an impossible number");
    items.push_back({count, item.substr(times + kTimes.size())});
  }
  if (std::ssize(items) > most) place.Fail("the list has more than " + std::to_string(most) + " entries");
  return items;
}

std::vector<NationId> NationsAt(const Row& row) {
  static const NameIndex abbreviations("nation", gNationAbbrevs);
  // An empty cell still gives one entry, so ListModels makes a model for the row and LinkUpgrade
  // can take the front one.
  if (!row.Has("nations")) return {kNationNone};
  std::vector<NationId> nations;
  for (const std::string& word : row.List("nations", ' ')) nations.push_back(abbreviations.IdOf(word, row.place()));
  return nations;
}

NameIndex IndexOfNames(std::string kind, NameTable<char16_t> names) {
  NameIndex index(std::move(kind));
  for (int code = 0; code < names.size(); ++code) index.Add(ToUtf8(names[code]), code, {});
  return index;
}

IdDealer::IdDealer(IdRange range, std::set<int> reserved)
    : range_(range), reserved_(std::move(reserved)), next_(*range.begin()) {}

void IdDealer::Reserve(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // Claims may lie below the start of the range, but not beyond its last id.
    if (row.Has("id")) reserved_.insert(row.Int("id", 1, *range_.end() - 1));
  }
}

// Passes over reserved ids before it checks the range: starting at 1 with 1, 2 and 4 reserved, it
// deals 3 and then 5.
int IdDealer::Next(const SourcePlace& place) {
  while (reserved_.contains(next_)) ++next_;
  if (!range_.contains(next_)) place.Fail("the game's table is full");
  return next_++;
}

}  // namespace qv
