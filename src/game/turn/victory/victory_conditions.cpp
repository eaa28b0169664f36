/*
 * Owns the single victory conditions record and provides the steps that clear it, size it and
 * complete it. Defaults go only into settings that are still unset, so values already present
 * survive. A new victory city gets its target turns from the recorded history of its owners,
 * counted from the current date.
 */
#include "game/turn/victory/victory_conditions.h"

#include <algorithm>

#include "game/data/sides.h"
#include "game/rules/date_steps.h"
#include "game/theatre/city_owners.h"

namespace qv {

victoryConditions_c gVictoryConditions;

namespace {

constexpr int kNewCityPoints = 10;
constexpr int kDefaultSwitchPercent = 10;
constexpr VictoryDate kDefaultSwitchStart{1942, 10, 1};
constexpr VictoryDate kDefaultSwitchEnd{1943, 7, 1};

std::int16_t WeeksUntilHistoricalCapture(CityId city, Side side) {
  const cityOwner_s* history = FindCityOwners(city);
  if (history == nullptr) return 0;
  // Takes the first entry in list order that names the side. A city without a history and one the
  // side never took both give 0, the mark of an unset turn.
  const auto capture = std::ranges::find(history->entries, side, &cityOwnerEntry_s::owner);
  if (capture == history->entries.end()) return 0;
  return static_cast<std::int16_t>(WeeksUntilDate({capture->year, capture->month, capture->day}));
}

}  // namespace

VictoryDate VictoryDate::Of(Date date) {
  return {static_cast<std::int16_t>(date.year), static_cast<std::int16_t>(date.month),
          static_cast<std::int16_t>(date.day)};
}

void ClearVictoryConditions() {
  gVictoryConditions.initiativePlayer = kSideNone;
  gVictoryConditions.axisHighWaterMark = 0;
  gVictoryConditions.sideTotals.clear();
  gVictoryConditions.suddenVictoryLevels.clear();
  gVictoryConditions.victoryCities.clear();
}

void ResizeSideVpTotals(int count) { gVictoryConditions.sideTotals.resize(std::max(count, 0)); }

sideVp_s* SideVpTotals(Side side) {
  std::vector<sideVp_s>& totals = gVictoryConditions.sideTotals;
  // Sides count from 1 and the list from 0: with two totals, side 2 is found at index 1. The
  // pointer holds only until the list is resized.
  return IsPlayingSide(side) && side <= std::ssize(totals) ? &totals[side - kSideAxis] : nullptr;
}

// May be run repeatedly. Existing totals are kept, and a date counts as unset while its year is
// below 1.
void ApplyVictoryConditionDefaults() {
  victoryConditions_c& conditions = gVictoryConditions;
  ResizeSideVpTotals(std::size(kPlayingSides));
  if (conditions.initiativeSwitchStart.year < 1) conditions.initiativeSwitchStart = kDefaultSwitchStart;
  if (conditions.initiativeSwitchEnd.year < 1) conditions.initiativeSwitchEnd = kDefaultSwitchEnd;
  if (!IsPlayingSide(conditions.initiativePlayer)) conditions.initiativePlayer = kSideAxis;
  if (conditions.initiativeSwitchPct < 1) conditions.initiativeSwitchPct = kDefaultSwitchPercent;
}

void AddVictoryCity(CityId city) {
  std::vector<victoryCity_s>& cities = gVictoryConditions.victoryCities;
  if (std::ranges::find(cities, city, &victoryCity_s::city) != cities.end()) return;
  cities.push_back({.city = city, .vp = kNewCityPoints});
  SetTargetTurnsFromHistory(cities.back());
}

void SetTargetTurnsFromHistory(victoryCity_s& entry) {
  entry.axisTargetTurn = WeeksUntilHistoricalCapture(entry.city, kSideAxis);
  entry.sovietTargetTurn = WeeksUntilHistoricalCapture(entry.city, kSideSoviet);
}

}  // namespace qv
