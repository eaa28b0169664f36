/*
 * Tallies, for each side and kind of element in the current battle, what it started with, fired,
 * hit and suffered. Each counter looks up the battle's record, finds or claims the element's row
 * and adds to it; without a battle, playing side or element it does nothing. Element 0 marks a
 * free row. Row pointers point into vectors that can grow, so use one before asking for another
 * ground row.
 */
#include "game/combat/record/battle_stats.h"

#include <algorithm>

#include "game/combat/battle_context.h"
#include "game/combat/record/battle_record.h"
#include "game/data/ground_element.h"
#include "game/data/sides.h"

namespace qv {

std::vector<battleStats_s> gBattleStats;

namespace {

template <int N>
std::array<std::uint16_t, N>& CountersOf(OutcomeCounts<N>& counts, HitOutcome outcome) {
  switch (outcome) {
    case HitOutcome::Damaged: return counts.damaged;
    case HitOutcome::DamagedDestroyed: return counts.destroyedDamaged;
    case HitOutcome::Disrupted: return counts.disrupted;
    default: return counts.destroyed;
  }
}

template <class Row>
Row* FindRow(std::vector<Row>& rows, ElementId element) {
  const auto row = std::ranges::find(rows, element, &Row::elementType);
  return row == rows.end() ? nullptr : &*row;
}

// The element's row, which takes the first free one if need be; null when there is none.
template <class Row>
Row* FindOrClaimRow(std::vector<Row>& rows, Side side, ElementId element) {
  Row* row = FindRow(rows, element);
  if (row == nullptr) row = FindRow(rows, 0);
  if (row == nullptr) return nullptr;
  row->elementType = element;
  row->side = side;
  return row;
}

// Grows a list but never shortens it, so rows already counted survive a smaller count.
template <class Row>
void Lengthen(std::vector<Row>& rows, int count) {
  rows.resize(std::max<std::size_t>(rows.size(), count));
}

// All four lists grow together, by a row for each new element of either side.
battleGroundStat_s* GroundRow(battleStats_s& stats, Side side, ElementId element) {
  // The first kind counted raises the count from 1 to 2: both sides' lists get two rows, row 0 is
  // claimed here and row 1 stays free. A kind that the side already has changes no length.
  if (FindRow(stats.groundStats[side], element) == nullptr) {
    ++stats.groundEntryCount;
    for (Side each : kPlayingSides) {
      Lengthen(stats.groundStats[each], stats.groundEntryCount);
      Lengthen(stats.weaponStats[each], stats.groundEntryCount);
    }
  }
  return FindOrClaimRow(stats.groundStats[side], side, element);
}

// Null when there is no battle, side or element to count anything for.
battleStats_s* StatsFor(Side side, ElementId element) {
  return IsPlayingSide(side) && element > 0 ? CurrentBattleStats() : nullptr;
}

// Does not lengthen the list. A kind without a row takes one that the ground counts left free, and
// goes uncounted when there is none.
battleWeaponStat_s* CurrentWeaponRow(Side side, ElementId element) {
  battleStats_s* stats = StatsFor(side, element);
  return stats ? FindOrClaimRow(stats->weaponStats[side], side, element) : nullptr;
}

battleGroundStat_s* CurrentGroundRow(Side side, ElementId element) {
  battleStats_s* stats = StatsFor(side, element);
  return stats ? GroundRow(*stats, side, element) : nullptr;
}

// The first slot that holds the device. With no match the answer is 0, so such hits gather in
// column 0 of hitsBySlot.
int WeaponSlotOf(ElementId element, DeviceId device) {
  for (int slot : IdRange(1, kWeaponSlots)) {
    if (gGroundElements[element].wpn[slot] == device) return slot;
  }
  return 0;
}

template <class Row>
void AddStartCounts(Row* row, int ready, int damaged) {
  if (row == nullptr) return;
  row->readyCount += ready;
  row->damagedCount += damaged;
}

}  // namespace

void ResetBattleStats(battleStats_s& stats) {
  stats = {};
  for (Side side : kPlayingSides) {
    stats.groundStats[side].resize(stats.groundEntryCount);
    stats.weaponStats[side].resize(stats.groundEntryCount);
    stats.airLosses[side].resize(stats.airSortieCount);
    stats.airSorties[side].resize(stats.airSortieCount);
  }
}

battleStats_s* CurrentBattleStats() {
  // A negative index becomes a huge unsigned one and so fails the size tests.
  const auto index = static_cast<std::size_t>(gCurrentBattle);
  const bool inUse = index < gBattles.size() && index < gBattleStats.size() && !gBattles[index].IsFree();
  return inUse ? &gBattleStats[index] : nullptr;
}

void CountBattleStartElements(Side side, ElementId element, int ready, int damaged) {
  // The ground row comes first, since claiming it also lengthens the weapon list in which the next
  // call needs a free row.
  AddStartCounts(CurrentGroundRow(side, element), ready, damaged);
  AddStartCounts(CurrentWeaponRow(side, element), ready, damaged);
}

void CountBattleParticipantEvent(Side side, ElementId element, int stage, HitOutcome outcome) {
  if (stage < 0 || stage >= kBattleStageCount) return;
  if (battleGroundStat_s* row = CurrentGroundRow(side, element)) ++CountersOf(row->losses, outcome)[stage];
}

void CountShotFired(Side side, ElementId element, FireKind kind, int shots) {
  if (shots <= 0) return;
  if (battleWeaponStat_s* row = CurrentWeaponRow(side, element)) row->shots[kind] += shots;
}

void CountFireOutcome(Side firingSide, DeviceId device, ElementId firer, FireKind kind, HitOutcome outcome, int range) {
  if (gBattleStage != kStageGroundFire) return;
  battleWeaponStat_s* row = CurrentWeaponRow(firingSide, firer);
  if (row == nullptr) return;
  ++CountersOf(row->hits, outcome)[kind];
  ++row->hitsBySlot[kind][WeaponSlotOf(firer, device)];
  // The tenth is cut to a whole number for each hit: ranges 1259 and 305 add 125 and 30.
  row->rangeSum[kind] += range / 10;
}

}  // namespace qv
