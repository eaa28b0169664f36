/*
 * Joins and searches unit and template names, converts between a name's leading number and its
 * ordinal form, and undoes corps membership. Lookups read the records as they stand, so once
 * SetUnitNumberName has run, UnitNumberFromName and the searches answer from the new name.
 */
#include "game/rules/unit/unit_names.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "game/data/sides.h"
#include "game/rules/unit/joined_name.h"

namespace qv {
namespace {

// The tens digit is tested first: 112 gives "th" because 112 / 10 % 10 is 1, while 23 goes by its
// last digit and gives "rd".
std::string_view OrdinalSuffix(int number) {
  if (number / 10 % 10 == 1) return "th";
  const int last = number % 10;
  return last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
}

}  // namespace

std::string UnitFullName(UnitId unit) { return std::string(JoinedName(gUnits.get(unit)).view()); }

bool UnitNameContains(UnitId unit, std::string_view text) {
  if (!gUnits.contains(unit)) return false;
  // A text without a space cannot run across the space that joins the two, so each is searched where it is. The
  // move costs ask this of every step in snow.
  if (text.find(' ') == std::string_view::npos) {
    const unit_s& record = gUnits[unit];
    return record.name.view().find(text) != std::string_view::npos ||
           ToeOf(record).suffix.view().find(text) != std::string_view::npos;
  }
  return JoinedName(gUnits[unit]).contains(text);
}

// The name is joined once for all the texts; an empty list gives false.
bool UnitNameContainsAny(UnitId unit, std::initializer_list<std::string_view> texts) {
  const JoinedName name(gUnits.get(unit));
  return std::ranges::any_of(texts, [&](std::string_view text) { return name.contains(text); });
}

bool ToeSuffixContains(ToeId toe, std::string_view text) { return gObList.get(toe).suffix.contains(text); }

bool ToeFullNameContains(ToeId toe, std::string_view text) {
  return gObList.contains(toe) && JoinedName(gObList[toe].name, gObList[toe].suffix).contains(text);
}

int UnitNumberFromName(UnitId unit) {
  std::string name = gUnits.get(unit).name.str();
  for (std::string_view suffix : {"th", "nd", "rd"}) {
    if (const std::size_t at = name.find(suffix); at != std::string::npos) name.erase(at, suffix.size());
  }
  // strtol stops at the first character that cannot belong to a number, so "12th" gives 12 and
  // "Berlin" gives 0.
  return static_cast<int>(std::clamp<long>(std::strtol(name.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

std::string OrdinalText(int number) { return std::to_string(number).append(OrdinalSuffix(number)); }

void SetUnitNumberName(UnitId id, int number) {
  unit_s& unit = gUnits[id];
  // Decided before the assignment below, because UnitNameContains reads the name that is about to
  // be overwritten.
  const bool bare = unit.player == kSideSoviet && unit.hq == kHqAirBase && !UnitNameContains(id, "VVS");
  unit.name = bare ? std::to_string(number) : OrdinalText(number);
}

// Number and guards value must both match, so two corps that share a number but differ in guards
// are kept apart. Only the members' links are cleared; the divn lists are left alone.
void ClearCorpsMembership(int number, int guards) {
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.corps != number || unit.corpsGds != guards) continue;
    unit.corps = 0;
    unit.corpsGds = 0;
  }
}

void ClearUnitCorps(UnitId unit) {
  if (gUnits[unit].corps > 0) ClearCorpsMembership(gUnits[unit].corps, gUnits[unit].guards);
}

}  // namespace qv
