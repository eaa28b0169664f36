/*
 * Searches the template list by name, nation and date. Most searches pass a test to FindNewestToe,
 * which scans the whole list and keeps the match with the latest first month; they differ in how
 * the text must match, whether Guards may appear and which dates count. FindAvailableToeForSide
 * instead stops at the first match, and ToeUpgradeBefore follows upgrade links. Results depend on
 * the game date, so an id found earlier need not be found again later.
 */
#include "game/rules/lifecycle/toe_lookup.h"

#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/rules/unit/joined_name.h"

namespace qv {
namespace {

JoinedName FullName(const oblist_s& toe) { return {toe.name, toe.suffix}; }

bool IsInServiceFor(NationId nation, const oblist_s& toe) {
  return toe.nat == nation && YearMonthReached(toe.firstMonth, toe.firstYear) &&
         YearMonthNotPassed(toe.lastMonth, toe.lastYear);
}

// The Soviet list also holds the templates of the Rumanian units that change sides.
bool IsBorrowed(NationId nation, const JoinedName& name) {
  return nation == kNationSovietUnion && name.contains("Rum.");
}

bool IsWanted(NationId nation, const JoinedName& name, bool allowGuards) {
  // "Gds" rules a name out even when Guards are allowed.
  return !IsBorrowed(nation, name) && !name.contains("Gds") && (allowGuards || !name.contains("Guards"));
}

Date FirstMonth(const oblist_s& toe) { return {toe.firstYear, toe.firstMonth}; }

// The lowest id among equally new ones.
template <class Test>
ToeId FindNewestToe(Test matches) {
  ToeId newest = 0;
  for (ToeId id : ToeIds()) {
    // Only a strictly later month replaces the current choice, which is what keeps the lowest id
    // on a tie.
    if (matches(gObList[id]) && (newest == 0 || FirstMonth(gObList[id]) > FirstMonth(gObList[newest]))) newest = id;
  }
  return newest;
}

bool IsOfSameFamily(const oblist_s& toe, const oblist_s& reference) {
  // This works one way: a multi-role reference accepts combat templates, but a combat reference
  // accepts no multi-role ones.
  const bool growsIntoCombatUnit = reference.obClass == kToeClassMultiRole && toe.obClass == kToeClassCombat;
  return toe.nat == reference.nat && (toe.obClass == reference.obClass || growsIntoCombatUnit);
}

}  // namespace

ToeId FindAvailableToeForSide(Side side) {
  for (ToeId id : IdRange(0, gObList.size())) {
    const oblist_s& toe = gObList[id];
    if (toe.obClass == kToeClassCityFort && toe.nat == MainNationOf(side) && IsTemplateInDateWindow(id)) return id;
  }
  return 0;
}

ToeId FindToeByName(NationId nation, std::string_view text) {
  const char initial = text.empty() ? '\0' : text.front();
  return FindNewestToe([=](const oblist_s& toe) {
    // The cheap test of the first letter comes before the names are joined. It also means that
    // "Rifle" does not find a suffix such as "Guards Rifle Division", though that contains it.
    if (toe.suffix[0] != initial || !IsInServiceFor(nation, toe)) return false;
    const JoinedName name = FullName(toe);
    return !IsBorrowed(nation, name) && name.contains(text);
  });
}

ToeId FindToeBySuffix(NationId nation, std::string_view suffix, bool allowGuards) {
  // The wanted suffix itself is tested, once: matches must equal it, so theirs would give the same
  // result.
  if (!IsWanted(nation, JoinedName(suffix), allowGuards)) return 0;
  return FindNewestToe([=](const oblist_s& toe) { return IsInServiceFor(nation, toe) && toe.suffix == suffix; });
}

ToeId FindToeByNameNoGuards(NationId nation, std::string_view text, bool allowGuards) {
  return FindNewestToe([=](const oblist_s& toe) {
    if (!IsInServiceFor(nation, toe)) return false;
    const JoinedName name = FullName(toe);
    return IsWanted(nation, name, allowGuards) && name.contains(text);
  });
}

ToeId FindToeForNewUnit(NationId nation, std::string_view text) {
  const ToeId exact = FindToeBySuffix(nation, text, /*allowGuards=*/false);
  // The fallback is looser: it takes any full name that contains the text and does not exclude
  // Guards.
  return exact > 0 ? exact : FindToeByName(nation, text);
}

ToeId FindToeLikeToe(ToeId reference, std::string_view text, bool guards) {
  return FindNewestToe([=](const oblist_s& toe) {
    const bool related = reference == 0 ? toe.nat == kNationSovietUnion : IsOfSameFamily(toe, gObList.get(reference));
    // The last month is not tested here, so callers that need a template still in service must
    // check that themselves, as the conversion does.
    if (!related || !YearMonthReached(toe.firstMonth, toe.firstYear)) return false;
    const JoinedName name = FullName(toe);
    // Guards must match both ways: without `guards`, a Guards template is refused.
    return name.contains("Guards") == guards && name.contains(text);
  });
}

std::optional<ToeId> ToeUpgradeBefore(ToeId first, ToeId shown) {
  ToeId toe = first;
  for (int steps = 0; toe > 0 && gObList.get(toe).upgrade != shown; ++steps) {
    // A chain without a loop cannot have more steps than the list has templates, so reaching that
    // number proves a loop. In a chain 5, 8, 12 that then ends, `shown` 12 gives 8 and `shown` 0
    // gives 12.
    if (steps >= gObList.size()) return std::nullopt;
    toe = gObList.get(toe).upgrade;
  }
  return toe;
}

}  // namespace qv
