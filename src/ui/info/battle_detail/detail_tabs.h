#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/gui/builders.h"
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
// A check box of the detail, which flips `option` and rebuilds the combat screen.
ElementRef AddDetailCheckBox(int id, int x, int y, bool& option);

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
