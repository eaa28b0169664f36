/*
 * Keeps a row's notes as keywords with their text, which is parsed only when a value is asked for.
 * A row starts from a copy of its command's notes and overwrites those it names. All the questions
 * about time rest on WeeksUntil and count from the current date and turn of the game, which must
 * be set beforehand.
 */
#include "scenario/scenarios/notes.h"

#include <algorithm>

#include "game/data/game_record.h"
#include "game/rules/date_steps.h"

namespace qv {
namespace {

constexpr std::string_view kKeywords[] = {"air",    "arrives", "box",    "disbands",  "elite",    "for",   "frozen",
                                          "leaves", "morale",  "nation", "squadrons", "strength", "trucks"};

}  // namespace

std::pair<std::string, std::string> SplitSpan(std::string_view text) {
  constexpr std::string_view kTo = " to ";
  const std::size_t middle = text.find(kTo);
  if (middle == std::string_view::npos) return {std::string(text), std::string(text)};
  return {std::string(text.substr(0, middle)), std::string(text.substr(middle + kTo.size()))};
}

Notes::Notes(const Row& row, const Notes& inherited) : place_(row.place()), values_(inherited.values_) {
  for (const std::string& note : row.List("notes")) {
    const std::size_t blank = note.find(' ');
    const std::string keyword = note.substr(0, blank);
    if (std::ranges::count(kKeywords, keyword) == 0) row.Fail("there is no note " + Quoted(keyword));
    // A note without a value, such as "air", is stored with empty text, which is enough for Has.
    values_[keyword] = blank == std::string::npos ? "" : note.substr(blank + 1);
  }
}

int Notes::IntOr(std::string_view keyword, int fallback) const {
  return Has(keyword) ? ParseInt(values_.find(keyword)->second, place_) : fallback;
}

int Notes::IdOr(std::string_view keyword, const NameIndex& names, int fallback) const {
  return Has(keyword) ? names.IdOf(values_.find(keyword)->second, place_) : fallback;
}

int Notes::WeeksUntil(std::string_view keyword, Ordinal unit) const {
  if (!Has(keyword)) return 0;
  const auto [first, last] = SplitSpan(values_.find(keyword)->second);
  // Two units over a span of 0 to 8 weeks get 8 * 1 / 4 = 2 and 8 * 3 / 4 = 6. With a single date
  // both ends are equal, so all units share it.
  return unit.Between(WeeksUntilDate(ParseDate(first, place_)), WeeksUntilDate(ParseDate(last, place_)));
}

Date Notes::DateOf(std::string_view keyword, Ordinal unit) const {
  return AddWeeksToDate(GetCurrentDate(), WeeksUntil(keyword, unit));
}

int Notes::TurnOf(std::string_view keyword, Ordinal unit) const { return gGame.turn + WeeksUntil(keyword, unit); }

// At least 1, because 0 means that the unit is there from the start. In turn 1, a unit due in 4
// weeks has a delay of 4 for the side that begins and 5 for the other.
int Notes::ArrivalDelay(Side side, Ordinal unit) const {
  if (!Has("arrives")) return 0;
  // The side that begins has no logistics phase in the first turn.
  return std::max(1, TurnOf("arrives", unit) - (side == gGame.startingSide ? 1 : 0));
}

// Arrival on the last turn itself already counts as too late.
bool Notes::ComesTooLate(Ordinal unit) const { return TurnOf("arrives", unit) >= gGame.lastTurn; }

}  // namespace qv
