/*
 * Turns the statistics of a battle into the rows of integers that the two ground tables sort and
 * show, and turns single cells into text. GroundLossRows and GroundCombatRows both walk the lists
 * through ForEachShownEntry, which applies the category filters and sets the order, and then drop
 * the entries without effect unless all rows are wanted. The cells of a row must follow
 * GroundLossColumn or GroundCombatColumn, since the tables address them by those numbers.
 */
#include "ui/info/battle_detail/ground_rows.h"

#include <algorithm>
#include <numeric>

#include "engine/text/format.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"
#include "game/text/nation_codes.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/info/battle_detail/detail_tabs.h"

namespace qv {
namespace {

// Armour first, support last.
constexpr std::array kCategoryOrder = {9, 8, 3, 7, 1, 4, 6, 2, 5, 0};

// Any category other than 2, 8 and 9 counts as Others, so each one is governed by exactly one of
// the three filters.
CategoryGroup GroupOf(int category) {
  if (category == 2) return CategoryGroup::Guns;
  return category == 8 || category == 9 ? CategoryGroup::Armour : CategoryGroup::Others;
}

// An element that belongs to no nation is shown as the side's first.
int NationOf(int element, Side side) {
  const int nation = gGroundElements.get(element).nat;
  if (nation > 0) return nation;
  return side == kSideAxis ? 1 : 12;
}

template <int N>
int Sum(const std::array<std::uint16_t, N>& counts) {
  // Callers must name N, because an int parameter cannot be deduced from the std::size_t size of a
  // std::array. The starting 0 makes the sum an int, so it can pass the 16-bit range of the
  // counters.
  return std::accumulate(counts.begin(), counts.end(), 0);
}

// Walks the entries of both sides in the order of the rows, leaving out those of hidden categories.
template <class Entry, class Visit>
void ForEachShownEntry(const battleStats_s& stats, const BothSides<std::vector<Entry>>& lists,
                       const BattleDetailOptions& options, Visit visit) {
  for (Side side : kPlayingSides) {
    const std::vector<Entry>& entries = lists[side];
    // The recorded count may differ from the list's length; the shorter one ends the walk.
    const int count = std::min<int>(stats.groundEntryCount, std::ssize(entries));
    for (int category : kCategoryOrder) {
      if (options.hiddenGroups[static_cast<int>(GroupOf(category))]) continue;
      // The whole list is scanned again for each category, which keeps the list's own order within
      // a category. The index handed on is the place in the list, not in the table.
      for (int index = 0; index < count; ++index) {
        const Entry& entry = entries[index];
        // Entries with no element are passed over before their category is looked up.
        if (entry.elementType > 0 && GroundElementCategory(entry.elementType) == category) visit(side, index, entry);
      }
    }
  }
}

SortList::Row LossRow(Side side, const battleGroundStat_s& entry, bool withDamaged) {
  const OutcomeCounts<kBattleStageCount>& losses = entry.losses;
  // With the option on, 4 destroyed and 2 damaged ones destroyed later give 6, here and in the
  // total alike.
  const auto destroyed = [&](int stage) {
    return losses.destroyed[stage] + (withDamaged ? losses.destroyedDamaged[stage] : 0);
  };
  const int destroyedTotal =
      Sum<kBattleStageCount>(losses.destroyed) + (withDamaged ? Sum<kBattleStageCount>(losses.destroyedDamaged) : 0);
  // The cells follow GroundLossColumn. Totals cover all stages, while disruption has no cell for
  // retreat: 3 on the ground, 1 from the air and 1 in retreat show as 3, 1 and 5.
  return {entry.readyCount + entry.damagedCount,
          entry.elementType,
          NationOf(entry.elementType, side),
          destroyed(1),
          destroyed(2),
          destroyed(3),
          destroyedTotal,
          losses.damaged[1],
          losses.damaged[2],
          losses.damaged[3],
          Sum<kBattleStageCount>(losses.damaged),
          losses.disrupted[1],
          losses.disrupted[2],
          Sum<kBattleStageCount>(losses.disrupted),
          side};
}

bool SufferedNothing(const battleGroundStat_s& entry) {
  const OutcomeCounts<kBattleStageCount>& losses = entry.losses;
  return Sum<kBattleStageCount>(losses.destroyed) + Sum<kBattleStageCount>(losses.damaged) +
             Sum<kBattleStageCount>(losses.disrupted) ==
         0;
}

// All four outcomes count as hits, whatever the options say: 2 destroyed, 1 damaged and destroyed,
// 4 damaged and 3 disrupted make 10.
int HitsOf(const battleWeaponStat_s& entry, FireKind kind) {
  int hits = 0;
  for (HitOutcome outcome : kHitOutcomes) hits += CountsOf(entry.hits, outcome)[kind];
  return hits;
}

bool HitNothing(const battleWeaponStat_s& entry) {
  int hits = 0;
  // The counters are unsigned, so nothing cancels out and a sum of zero means that every one of
  // them is zero.
  for (HitOutcome outcome : kHitOutcomes) hits += Sum<kFireKindCount>(CountsOf(entry.hits, outcome));
  return hits == 0;
}

// In hundredths, as FixedPointText expects: 21 shots by 20 ready elements give 105, shown as
// "1.05". With none ready there is no rate, and no division by zero.
int PerElement(int count, int ready) { return ready > 0 ? count * 100 / ready : kNoValue; }

// The mean range of the hits, in the units of the fire ranges.
int MeanRange(const battleWeaponStat_s& entry, FireKind kind) {
  const int hits = HitsOf(entry, kind);
  // Multiplying before the division keeps a digit that would be lost: a range sum of 20 over 8
  // hits gives 25, not 2 * 10.
  return hits > 0 ? entry.rangeSum[kind] * 10 / hits : kNoValue;
}

// Hits, destroyed, damaged, disrupted and range of one kind of fire.
void AppendFireCells(SortList::Row& row, const battleWeaponStat_s& entry, FireKind kind, bool withDamaged) {
  const OutcomeCounts<kFireKindCount>& hits = entry.hits;
  row.push_back(HitsOf(entry, kind));
  row.push_back(hits.destroyed[kind] + (withDamaged ? hits.destroyedDamaged[kind] : 0));
  row.push_back(hits.damaged[kind]);
  row.push_back(hits.disrupted[kind]);
  row.push_back(MeanRange(entry, kind));
}

SortList::Row CombatRow(Side side, int index, const battleWeaponStat_s& entry, bool withDamaged) {
  const int shots = entry.shots[kFireArmourPiercing] + entry.shots[kFireHighExplosive];
  const int hits = HitsOf(entry, kFireHighExplosive) + HitsOf(entry, kFireArmourPiercing);
  SortList::Row row = {entry.readyCount, entry.elementType, NationOf(entry.elementType, side),
                       PerElement(shots, entry.readyCount), PerElement(hits, entry.readyCount)};
  // High explosive has to come before armour piercing, as in GroundCombatColumn; each call adds
  // five cells.
  AppendFireCells(row, entry, kFireHighExplosive, withDamaged);
  AppendFireCells(row, entry, kFireArmourPiercing, withDamaged);
  // Side and index let the table find the statistics behind a row again after the player has
  // sorted it.
  row.push_back(side);
  row.push_back(index);
  return row;
}

}  // namespace

std::vector<SortList::Row> GroundLossRows(const battleStats_s& stats, const BattleDetailOptions& options) {
  std::vector<SortList::Row> rows;
  ForEachShownEntry(stats, stats.groundStats, options, [&](Side side, int, const battleGroundStat_s& entry) {
    if (options.showAllRows || !SufferedNothing(entry))
      rows.push_back(LossRow(side, entry, options.addDamagedToDestroyed));
  });
  return rows;
}

std::vector<SortList::Row> GroundCombatRows(const battleStats_s& stats, const BattleDetailOptions& options) {
  std::vector<SortList::Row> rows;
  ForEachShownEntry(stats, stats.weaponStats, options, [&](Side side, int index, const battleWeaponStat_s& entry) {
    // Trucks and support squads never fire.
    const int kind = gGroundElements.get(entry.elementType).type;
    if (kind == kClassSupportSquad || kind == kClassTruck) return;
    if (options.showAllRows || !HitNothing(entry)) {
      rows.push_back(CombatRow(side, index, entry, options.addDamagedToDestroyed));
    }
  });
  return rows;
}

std::u16string ElementNameText(int element) {
  if (element <= 0) return u"-";
  return Format(u"%s", gGroundElements.get(element).name);
}

std::u16string NationCodeText(int nation) {
  // Asks first whether the nation has a code, so an unknown number gives "-" and is never used as
  // an index.
  return kNationCodes.contains(nation) ? std::u16string(kNationCodes[nation]) : u"-";
}

std::u16string FixedPointText(int hundredths) {
  if (hundredths == kNoValue) return u"-";
  // A precision is what pads a number with zeros: "%02d" would pad it with blanks.
  return Format(u"%d.%2.2d", hundredths / 100, hundredths % 100);
}

std::u16string IntOrDashText(int value) { return value == kNoValue ? u"-" : Format(u"%d", value); }

}  // namespace qv
