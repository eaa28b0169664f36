/*
 * Names a new unit with a free ordinal number, such as "101st". FormatUnitOrdinalName collects the
 * numbers in use by related units, picks a starting number from the template's suffix and takes
 * the free number at place `count`. Nothing is reserved: until a unit bears the name, the same
 * arguments give the same number again.
 */
#include <bitset>

#include "engine/text/format.h"
#include "engine/text/parse.h"
#include "engine/text/text_manager.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/units/renames.h"

namespace qv {
namespace {

constexpr int kNumberLimit = 16'384;
constexpr int kFirstRegimentNumber = 100;
constexpr int kFirstBattalionNumber = 500;

using NumberSet = std::bitset<kNumberLimit>;

// A name of digits alone is no ordinal.
void MarkNumber(std::string_view name, NumberSet& taken) {
  // "76th" builds up 7, then 76, and marks 76 at the "t".
  int number = 0;
  for (char c : name) {
    if (!IsDigit(c)) {
      taken.set(number);
      return;
    }
    number = number * 10 + (c - '0');
    // Keeps the index inside the set and the next multiplication from overflowing.
    if (number >= kNumberLimit) return;
  }
}

// The numbers of the template's chain that are in use, or will be before the scenario ends.
NumberSet TakenNumbers(ToeId toe, bool guards) {
  NumberSet taken;
  const ToeId chain = GetObUpgradeTarget(toe);
  if (chain <= 0) return taken;
  for (UnitId id = 0; id < kUnitSlots; ++id) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || unit.nat != gObList[toe].nat || unit.delay >= gGame.lastTurn - gGame.turn) continue;
    // Guards units are numbered apart from the others, so both may have the same number.
    if ((unit.guards == kEliteGuards) != guards || GetObUpgradeTarget(unit.type) != chain) continue;
    if (!UnitNameStartsWithoutDigit(id)) MarkNumber(unit.name, taken);
  }
  return taken;
}

int FirstNumber(const oblist_s& toe) {
  if (toe.suffix.contains("Regiment")) return kFirstRegimentNumber;
  return toe.suffix.contains("Battalion") ? kFirstBattalionNumber : 1;
}

// `count` starts at 1. From 100, with 100 and 102 taken, a count of 2 passes 101 and gives 103.
int NthFreeNumber(const NumberSet& taken, int first, int count) {
  int found = 0;
  for (int number = first; number < kNumberLimit; ++number) {
    if (!taken[number] && ++found == count) return number;
  }
  return found > 0 ? count : 1;
}

}  // namespace

std::u16string FormatUnitOrdinalName(int count, ToeId toeId, bool guards) {
  const oblist_s& toe = gObList.get(toeId);
  const int number = NthFreeNumber(TakenNumbers(toeId, guards), FirstNumber(toe), count);
  std::u16string name = Format(u"%d%s", number, OrdinalSuffix(number));
  // The suffix follows the name in the full name, so a suffix that already says Guards would
  // repeat the word.
  if (guards && !toe.suffix.contains("Guards") && !toe.suffix.contains("Gds")) name += u" Guards";
  return name;
}

}  // namespace qv
