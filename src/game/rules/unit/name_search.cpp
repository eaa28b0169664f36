/*
 * Finds records by scanning their tables in id order and testing names put together on the stack;
 * no index is kept, so every call sees the current names and pays for a scan. FindUnitByName and
 * FindEastFrontUnitByName hand their tests to FindPreferringMap, and the three counts hand theirs
 * to CountAtHexNamed. The searches differ in which way round a partial match is tested and in
 * which of several matches they return.
 */
#include "game/rules/unit/name_search.h"

#include <algorithm>

#include "game/data/city.h"
#include "game/data/hex_unit_list.h"
#include "game/data/leader.h"
#include "game/rules/unit/hex_chain.h"
#include "game/rules/unit/joined_name.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

// The "1/" before the number of a part of a broken-down unit.
constexpr std::size_t kSubUnitPrefixLength = 2;

// The full name, leaving out a suffix shorter than `shortestSuffix`.
JoinedName NameWithSuffix(std::string_view name, const unit_s& unit, int shortestSuffix) {
  // With a limit of 1 an empty suffix is left out, and with it the blank that would spoil an exact
  // comparison; a limit of 2 also leaves out suffixes of a single character.
  const auto& suffix = ToeOf(unit).suffix;
  return suffix.length() >= shortestSuffix ? JoinedName(name, suffix) : JoinedName(name);
}

JoinedName SearchedName(const unit_s& unit, bool exact) {
  std::string_view name = unit.name;
  // In a loose search "1/76th" is compared as "76th"; an exact one keeps the prefix. The minimum
  // is needed because removing more characters than the name has is undefined.
  if (!exact && unit.subTo > 0) name.remove_prefix(std::min(name.size(), kSubUnitPrefixLength));
  return NameWithSuffix(name, unit, 2);
}

// The first match on the map, else the last match.
template <class Test>
UnitId FindPreferringMap(Test matches) {
  // If units 5, 9 and 12 match and only 9 is on the map, the answer is 9; with none on the map it
  // is 12.
  UnitId last = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].type < 1 || !matches(gUnits[id])) continue;
    if (IsUnitOnMap(id)) return id;
    last = id;
  }
  return last;
}

// Compares the coordinates of every slot and does not follow the hex's chain, so the count does
// not depend on the stacks having been rebuilt.
template <class Test>
int CountAtHexNamed(Hex hex, std::string_view text, Test passes) {
  int count = 0;
  for (UnitId id : UnitIds()) {
    if (gUnits[id].hex() == hex && passes(gUnits[id]) && UnitNameContains(id, text)) ++count;
  }
  return count;
}

}  // namespace

UnitId FindUnitByName(std::string_view text, bool exact) {
  return FindPreferringMap([=](const unit_s& unit) {
    if (unit.delay >= kDelayDisabled) return false;
    const JoinedName name = SearchedName(unit, exact);
    if (exact) return name.view() == text;
    // Here the unit's name is sought inside the text, the reverse of the other searches. For "76th
    // Rifle Division", 19 characters, the name needs at least 9: "76th Rifle" passes and "76th"
    // does not.
    return name.view().size() >= text.size() / 2 && text.find(name.view()) != std::string_view::npos;
  });
}

UnitId FindEastFrontUnitByName(std::string_view text, bool exact) {
  return FindPreferringMap([=](const unit_s& unit) {
    if (unit.delay != kDelayEastFront) return false;
    const JoinedName name = SearchedName(unit, exact);
    return exact ? name.view() == text : name.contains(text);
  });
}

UnitId FindUnitOfNationByName(NationId nation, std::string_view text, bool exactOnly) {
  UnitId partialMatch = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // Outside the editor the unit, or else the headquarters it is attached to, must have a place
    // on the map.
    if (unit.nat != nation || !(gEditorActive || unit.x > 0 || gUnits.get(unit.hhq).x > 0)) continue;
    const JoinedName name = NameWithSuffix(unit.name, unit, 1);
    // A full match ends the scan at once, so it wins over partial matches with lower ids.
    if (name.view() == text) return id;
    if (!exactOnly && name.contains(text)) partialMatch = id;
  }
  return partialMatch;
}

LeaderId FindLeaderByName(NationId nation, std::string_view text, bool exactOnly) {
  LeaderId partialMatch = 0;
  for (LeaderId id : LeaderIds()) {
    const leader_s& leader = gLeaders[id];
    if (nation != 0 && leader.nat != nation) continue;
    const JoinedName name(leader.fname, leader.name);
    if (leader.nat == nation && name.view() == text) return id;
    if (!exactOnly && name.contains(text)) partialMatch = id;
  }
  return partialMatch;
}

CityId FindCityByName(std::string_view text) {
  for (CityId id : CityIds()) {
    if (gCities[id].name.contains(text)) return id;
  }
  return 0;
}

UnitId FindUnitInHexByName(UnitId unit, std::string_view text, bool sameGuards) {
  hexUnitList_s units;
  ListUnitsInHex(GetUnitHex(unit), SideFilter::All, &units);
  for (const UnitId other : units.Ids()) {
    if (other == unit || !UnitNameContains(other, text)) continue;
    // The two values need only be equal, so a unit without Guards status is paired with another
    // without it.
    if (!sameGuards || gUnits[other].guards == gUnits[unit].guards) return other;
  }
  return 0;
}

int CountUnitsAtHexNamed(Hex hex, std::string_view text) {
  return CountAtHexNamed(hex, text, [](const unit_s&) { return true; });
}

int CountMovableUnitsAtHexNamed(Hex hex, std::string_view text) {
  return CountAtHexNamed(hex, text, [](const unit_s& unit) { return unit.cur > 0; });
}

int CountMovableGuardsUnitsAtHexNamed(Hex hex, std::string_view text) {
  return CountAtHexNamed(hex, text, [](const unit_s& unit) { return unit.cur > 0 && unit.guards == kEliteGuards; });
}

}  // namespace qv
