/*
 * Fills in the score thresholds a scenario left unset, by its type and length, and for an air
 * battle the bombing weights and switches too. Settings are judged as a group, so one that is
 * partly filled in may be kept whole.
 */
#include <algorithm>

#include "game/data/game_record.h"
#include "game/rules/hex/map_repairs.h"

namespace qv {
namespace {

using Thresholds = decltype(game_s::victoryLevelThresholds);

constexpr Thresholds kAirBattleThresholds = {{300, 450, 600, 700, 850, 1000, 1000}};
constexpr Thresholds kLongCampaignThresholds = {{-2000, -900, -300, 300, 900, 2000, 2000}};
constexpr Thresholds kShortCampaignThresholds = {{-1500, -800, -300, 100, 600, 1500, 1500}};
constexpr int kShortCampaignTurns = 99;

// Rows of the bombing weights, which count from 1.
constexpr int kBombingCategories = 14;
constexpr int kDefaultBombingTargets[] = {5, 7, 8, 9};
constexpr int kDefaultSwitchesOn = 13;

// The sixth entry decides for the whole table: above 0, all seven stay as they are.
void DefaultThresholds(const Thresholds& thresholds) {
  // Whatever the scenario, the sixth is above 0 once they are set.
  if (gGame.victoryLevelThresholds[5] < 1) gGame.victoryLevelThresholds = thresholds;
}

void DefaultBombingSettings() {
  const auto isSet = [](int value) { return value != 0; };
  auto& weights = gGame.bombingCategoryWeights;
  // Looks at weights 1 to 14 and leaves out index 0. A single weight that is set keeps the
  // defaults away.
  if (std::none_of(&weights[1], &weights[1] + kBombingCategories, isSet)) {
    for (int category : kDefaultBombingTargets) weights[category] = 100;
  }
  if (std::ranges::none_of(gGame.strategicSwitches, isSet)) {
    std::fill_n(gGame.strategicSwitches.begin(), kDefaultSwitchesOn, true);
  }
}

}  // namespace

void ApplyStrategicSettingDefaults() {
  // Tested first, so an air battle gets its own table even if it also counts as a campaign.
  if (gGame.victoryConditionType == VictoryConditionType::AirBattle) {
    DefaultThresholds(kAirBattleThresholds);
    DefaultBombingSettings();
  } else if (gGame.IsCampaign()) {
    // A last turn of 99 still makes a short campaign, 100 a long one.
    DefaultThresholds(gGame.lastTurn > kShortCampaignTurns ? kLongCampaignThresholds : kShortCampaignThresholds);
  }
}

}  // namespace qv
