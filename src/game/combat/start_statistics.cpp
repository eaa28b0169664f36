// The numbers with which each side goes into a battle.

#include <set>

#include "game/combat/battle_values.h"
#include "game/combat/participants.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"

namespace qv {
namespace {

class WeightedMean {
 public:
  void Add(int value, int weight) {
    sum_ += std::int64_t{value} * weight;
    weight_ += weight;
  }
  // 0 for a side with nobody in the battle.
  std::uint8_t Get() const { return static_cast<std::uint8_t>(weight_ > 0 ? sum_ / weight_ : 0); }

 private:
  std::int64_t sum_ = 0;
  std::int64_t weight_ = 0;
};

// A side's tally while its units are counted: the averages are weighted by men for morale, by elements otherwise.
struct SideTally {
  BattleSideTotals totals;
  WeightedMean morale, fatigue, experience;
  std::set<int> hqs;
};

// The elements of one unit, each kind counted into the side's battle start figures too.
void CountElements(Side side, const unit_s& unit, SideTally& tally) {
  for (const elementSlot_s& slot : unit.sqd) {
    if (slot.u < 1 || slot.num + slot.dam < 1) continue;
    tally.totals.readyElements += slot.num;
    tally.totals.damagedElements += slot.dam;
    tally.totals.disruptedElements += slot.dis;
    tally.fatigue.Add(slot.fat, slot.num + slot.dam);
    tally.experience.Add(slot.exp, slot.num + slot.dam);
    CountBattleStartElements(side, slot.u, slot.num, slot.dam);
  }
  if (unit.truck > 0) CountBattleStartElements(side, FindElementType108(), unit.truck, 0);
}

void CountUnit(Side side, UnitId id, SideTally& tally) {
  const unit_s& unit = gUnits[id];
  ++tally.totals.unitsInBattle;
  if (!IsSupportUnit(id)) ++tally.totals.onMapUnits;
  if (unit.hhq > 0) tally.hqs.insert(unit.hhq);
  tally.morale.Add(unit.morale, CountUnitMen(id, /*withAttached=*/false, /*withDamaged=*/true));
  CountElements(side, unit, tally);
}

// Units held at a city location, rather than under an HQ, are left out of the count.
BattleSideTotals CountSide(Side side) {
  SideTally tally;
  for (UnitId id : FightingUnits(side)) {
    if (!IsCityLocation(gUnits[id].hhq)) CountUnit(side, id, tally);
  }
  BattleSideTotals& totals = tally.totals;
  totals.groundHqs = static_cast<std::uint8_t>(tally.hqs.size());
  totals.averageMorale = tally.morale.Get();
  totals.averageFatigue = tally.fatigue.Get();
  totals.averageExperience = tally.experience.Get();
  return totals;
}

}  // namespace

void RecordBattleStartStatistics() {
  battleStats_s* stats = CurrentBattleStats();
  if (stats == nullptr) return;
  for (Side side : kPlayingSides) stats->totals[side] = CountSide(side);
}

}  // namespace qv
