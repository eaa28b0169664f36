#pragma once

#include <compare>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ids.h"
#include "game/data/table.h"
#include "scenario/content.h"

// Kinds of cell that the database's tables share.
namespace qv {

struct Month {
  int year = 0;
  int month = 0;

  Month Previous() const { return month > 1 ? Month{year, month - 1} : Month{year - 1, 12}; }
  friend auto operator<=>(const Month&, const Month&) = default;
};

// What an empty date stands for. The rules take a last year of 0 for "never made", so everything has one.
inline constexpr Month kFirstMonth{1939, 9};
inline constexpr Month kLastMonth{1945, 12};

// "1942-06".
Month ParseMonth(std::string_view text, const SourcePlace& place);
Month MonthOr(const Row& row, std::string_view column, Month fallback);

// The words of a cell; fails unless there are `count`.
std::vector<std::string> WordsAt(const Row& row, std::string_view column, int count);
// `count` numbers from `least` to `most`, parted by blanks.
std::vector<int> NumbersAt(const Row& row, std::string_view column, int count, int least, int most);

// "12 x 81mm Mortar"; without a number, one.
struct Counted {
  int count = 1;
  std::string name;
};
// A list of them, parted by commas; fails if there are more than `most`, or on a number above `largest`.
std::vector<Counted> ParseCounted(std::string_view text, int most, const SourcePlace& place, int largest = INT16_MAX);

// The nations of a row's "nations", by their abbreviations; an empty cell gives nation 0.
std::vector<NationId> NationsAt(const Row& row);

// The codes of one of the game's wide name tables.
NameIndex IndexOfNames(std::string kind, NameTable<char16_t> names);

// Numbers the records of a table, passing over the ids to which the rules give a meaning.
class IdDealer {
 public:
  IdDealer(IdRange range, std::set<int> reserved);
  // Reserves the ids that rows claim in their "id" column.
  void Reserve(const std::vector<Row>& rows);

  int Next(const SourcePlace& place);
  // The id that the row claims, else the next.
  int For(const Row& row) { return row.Has("id") ? row.Int("id") : Next(row.place()); }

 private:
  IdRange range_;
  std::set<int> reserved_;
  int next_;
};

}  // namespace qv
