#pragma once

#include <climits>
#include <string>
#include <vector>

#include "game/combat/record/battle_stats.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/sort_list.h"

// The rows of the battle detail's two ground tables, one for each kind of element of each side.

namespace qv {

// In a cell: a rate that could not be worked out.
inline constexpr int kNoValue = INT_MIN;

enum GroundLossColumn : int {
  kLossElements,  // that took part
  kLossName,      // the element
  kLossNation,
  kLossDestroyedGround,
  kLossDestroyedAir,
  kLossDestroyedRetreat,
  kLossDestroyedTotal,
  kLossDamagedGround,
  kLossDamagedAir,
  kLossDamagedRetreat,
  kLossDamagedTotal,
  kLossDisruptedGround,
  kLossDisruptedAir,
  kLossDisruptedTotal,
  kLossSide,
  kLossColumnCount,
};

enum GroundCombatColumn : int {
  kCombatReady,
  kCombatName,
  kCombatNation,
  kCombatFiresPerElement,  // in hundredths
  kCombatHitsPerElement,   // in hundredths
  kCombatHeHits,
  kCombatHeDestroyed,
  kCombatHeDamaged,
  kCombatHeDisrupted,
  kCombatHeRange,
  kCombatApHits,
  kCombatApDestroyed,
  kCombatApDamaged,
  kCombatApDisrupted,
  kCombatApRange,
  kCombatSide,
  kCombatEntry,  // in the side's list of weapon statistics
  kCombatColumnCount,
};

// By side, then by element category (armour first), then in the order of the lists.
std::vector<SortList::Row> GroundLossRows(const battleStats_s& stats, const BattleDetailOptions& options);
std::vector<SortList::Row> GroundCombatRows(const battleStats_s& stats, const BattleDetailOptions& options);

// The texts of the cells: the element's name or "-"; the nation's two letters or "-"; hundredths as "1.05"; a
// whole number. A cell of kNoValue shows "-".
std::u16string ElementNameText(int element);
std::u16string NationCodeText(int nation);
std::u16string FixedPointText(int hundredths);
std::u16string IntOrDashText(int value);

}  // namespace qv
