#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/gui/click_handler.h"
#include "game/combat/record/battle_stats.h"
#include "game/data/ids.h"

// The pages of the battle detail, built into the combat screen below its summary of a battle (an index into
// gBattles and gBattleStats).

namespace qv {

class PanelFrames;
struct battleRecord_s;

enum class DetailTab { GeneralInfo, GroundLosses, GroundCombat, AirLosses, AirCombat };
inline constexpr int kDetailTabCount = 5;

void BuildGeneralInfoTab(const battleRecord_s& battle, const battleStats_s& stats);
void BuildGroundLossesTab(const battleStats_s& stats);
void BuildGroundCombatTab(const battleStats_s& stats);
void BuildAirLossesTab(const battleStats_s& stats);
void BuildAirCombatTab(const battleRecord_s& battle, const battleStats_s& stats);

// For the combat screen's draw callback: the scrolled tables of the ground tabs.
void DrawGroundTable(DetailTab tab);

// "AXIS" or "SOVIET".
std::u16string_view DetailSideName(Side side);
// The clicks of the check boxes: each flips its option of gBattleDetail and rebuilds the combat screen.
void ToggleWeaponStats();
void ToggleDestroyedDamaged();
void ToggleShowAll();
void ToggleShowLoadouts();
// The id of a category group's check box, from kCategoryFilterIds on in the order of CategoryGroup.
void ToggleCategoryFilter(int buttonId);
inline constexpr int kCategoryFilterIds = 20000;

// A check box on the detail's bottom line, with its label after it in the header font.
void AddDetailCheckBox(int id, int x, bool checked, ClickHandler toggle, std::u16string_view label = {});
// "DESTROYED 'DAMAGED'", which the General Info and the ground tables share.
void AddDestroyedDamagedCheckBox();

// The counters of one outcome.
template <int N>
const std::array<std::uint16_t, N>& CountsOf(const OutcomeCounts<N>& counts, HitOutcome outcome) {
  switch (outcome) {
    case HitOutcome::Damaged: return counts.damaged;
    case HitOutcome::DamagedDestroyed: return counts.destroyedDamaged;
    case HitOutcome::Disrupted: return counts.disrupted;
    default: return counts.destroyed;
  }
}
inline constexpr std::array kHitOutcomes = {HitOutcome::Destroyed, HitOutcome::DamagedDestroyed, HitOutcome::Damaged,
                                            HitOutcome::Disrupted};

}  // namespace qv
