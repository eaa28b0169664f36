#pragma once

#include <map>
#include <string>

#include "game/data/dates.h"
#include "game/data/ids.h"
#include "scenario/content.h"

namespace qv {

// Which of a row's units or formations one is.
struct Ordinal {
  int index = 0;
  int count = 1;

  // Its point on the way from `first` to `last`, when they all divide it evenly.
  int Between(int first, int last) const { return first + (last - first) * (2 * index + 1) / (2 * count); }
};

// The "notes" of a row of forces: "nation Rumania, strength 80, arrives 1941-07-06 to 1941-08-31".
class Notes {
 public:
  Notes() = default;
  // Those of the row, over those of its command. Fails on an unknown keyword.
  Notes(const Row& row, const Notes& inherited = {});

  bool Has(std::string_view keyword) const { return values_.contains(keyword); }
  int IntOr(std::string_view keyword, int fallback) const;
  int IdOr(std::string_view keyword, const NameIndex& names, int fallback) const;
  // The day on which the note takes effect for one of the row's units; today without the note.
  Date DateOf(std::string_view keyword, Ordinal unit = {}) const;
  // The same as the turn of the scenario.
  int TurnOf(std::string_view keyword, Ordinal unit = {}) const;
  // What the logistics phases must count down until the unit arrives; 0 for one that is there from the start.
  int ArrivalDelay(Side side, Ordinal unit) const;
  // Whether the unit would arrive after the last turn.
  bool ComesTooLate(Ordinal unit) const;

 private:
  int WeeksUntil(std::string_view keyword, Ordinal unit) const;

  SourcePlace place_;
  std::map<std::string, std::string, std::less<>> values_;
};

// The two ends of "A to B"; a text without the word is both.
std::pair<std::string, std::string> SplitSpan(std::string_view text);

}  // namespace qv
