/*
 * Turns the short designations in a row's troops into unit names. ParseTroops makes one Troop for
 * each unit, with ExpandNames unfolding ranges and counts, and UnitName writes a designation in
 * the style of a nation. NumberUnnamedUnits works on the global unit table and has to run after
 * the named units are in it, because it hands out only what they leave free.
 */
#include "scenario/scenarios/designations.h"

#include <map>
#include <set>

#include "engine/text/unicode.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_names.h"

namespace qv {
namespace {

// Keeps the support units clear of the numbers of the divisions.
constexpr int kFirstSupportNumber = 501;

bool IsMadeOf(std::string_view text, std::string_view characters) {
  return text.find_first_not_of(characters) == std::string_view::npos;
}

std::string_view NationalTag(NationId nation) {
  switch (nation) {
    case kNationFinland: return " Fin.";
    case kNationItaly: return " Ital.";
    case kNationRumania: return " Rum.";
    case kNationHungary: return " Hun.";
    case kNationSlovakia: return " Slo.";
    default: return "";
  }
}

// "3 more" gives three empty names, "242-244" gives 242, 243 and 244, and a lone "7" is a range
// from 7 to 7. Text with any other character is one name as it stands.
std::vector<std::string> ExpandNames(const std::string& item, const SourcePlace& place) {
  constexpr std::string_view kMore = " more";
  if (item.ends_with(kMore)) {
    return std::vector<std::string>(ParseInt(item.substr(0, item.size() - kMore.size()), place));
  }
  if (!IsMadeOf(item, "0123456789-")) return {item};
  const std::vector<std::string> ends = SplitAndTrim(item, '-');
  // An empty item passes IsMadeOf too, so front() and back() need this check.
  if (ends.empty()) place.Fail("a name is missing");
  std::vector<std::string> numbers;
  for (int number : IdRange(ParseInt(ends.front(), place), ParseInt(ends.back(), place) + 1)) {
    numbers.push_back(std::to_string(number));
  }
  return numbers;
}

}  // namespace

std::vector<Troop> ParseTroops(std::string_view text, const SourcePlace& place) {
  std::vector<Troop> troops;
  for (const std::string& kind : SplitAndTrim(text, ';')) {
    const std::vector<std::string> halves = SplitAndTrim(kind, ':');
    if (halves.size() != 2) place.Fail(Quoted(kind) + " should be a template, a colon and its units");
    for (const std::string& item : SplitAndTrim(halves[1], ',')) {
      for (const std::string& name : ExpandNames(item, place)) troops.push_back({halves[0], name});
    }
  }
  return troops;
}

std::string UnitName(std::string_view name, NationId nation) {
  if (name.empty()) return {};
  // The test for an empty name has to come first, since IsMadeOf accepts empty text.
  if (IsMadeOf(name, "0123456789")) return OrdinalText(ParseInt(name, {})).append(NationalTag(nation));
  if (IsMadeOf(name, "IVXL")) return std::string(name).append(NationalTag(nation));
  return ToNarrow(FromUtf8(name));
}

void NumberUnnamedUnits() {
  std::set<std::pair<NationId, std::string>> taken;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type > 0) taken.emplace(gUnits[id].nat, UnitFullName(id));
  }
  std::map<std::pair<NationId, std::string>, int> tried;
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    if (unit.type < 1 || !unit.name.empty()) continue;
    const int first = ToeOf(unit).obClass == kToeClassSupport ? kFirstSupportNumber : 1;
    // The count is kept by nation and suffix, so each kind goes on from its last number.
    int& used = tried[{unit.nat, ToeOf(unit).suffix.str()}];
    // The full name is built from unit.name, so the name is set before it is tested. With 1 and 2
    // taken, the first unit tries both and gets 3.
    do {
      unit.name = UnitName(std::to_string(first + used++), unit.nat);
    } while (!taken.emplace(unit.nat, UnitFullName(id)).second);
  }
}

}  // namespace qv
