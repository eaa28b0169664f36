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

BattleSideTotals CountSide(Side side) {
  BattleSideTotals totals;
  WeightedMean morale, fatigue, experience;
  std::set<int> hqs;
  for (UnitId id : FightingUnits(side)) {
    const unit_s& unit = gUnits[id];
    if (IsCityLocation(unit.hhq)) continue;
    ++totals.unitsInBattle;
    if (!IsSupportUnit(id)) ++totals.onMapUnits;
    if (unit.hhq > 0) hqs.insert(unit.hhq);
    morale.Add(unit.morale, CountUnitMen(id, /*withAttached=*/false, /*withDamaged=*/true));
    for (const elementSlot_s& slot : unit.sqd) {
      if (slot.u < 1 || slot.num + slot.dam < 1) continue;
      totals.readyElements += slot.num;
      totals.damagedElements += slot.dam;
      totals.disruptedElements += slot.dis;
      fatigue.Add(slot.fat, slot.num + slot.dam);
      experience.Add(slot.exp, slot.num + slot.dam);
      CountBattleStartElements(side, slot.u, slot.num, slot.dam);
    }
    if (unit.truck > 0) CountBattleStartElements(side, FindElementType108(), unit.truck, 0);
  }
  totals.groundHqs = static_cast<std::uint8_t>(hqs.size());
  totals.averageMorale = morale.Get();
  totals.averageFatigue = fatigue.Get();
  totals.averageExperience = experience.Get();
  return totals;
}

}  // namespace

void RecordBattleStartStatistics() {
  battleStats_s* stats = CurrentBattleStats();
  if (stats == nullptr) return;
  for (Side side : kPlayingSides) stats->totals[side] = CountSide(side);
}

}  // namespace qv
