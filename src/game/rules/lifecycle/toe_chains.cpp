/*
 * Works out which template governs another, how many units it allows today, and when a new unit
 * takes a Guards template. BuildQuotaOf goes from a template to its governing one through
 * GetObUpgradeTarget, then takes the limit from CurrentToeUpgrade and the count from the units
 * that exist. Nothing is kept between calls, so the answers change with the game date and the
 * units in play.
 */
#include <algorithm>

#include "game/data/dates.h"
#include "game/data/sides.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/date_windows.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/toe_counts.h"

namespace qv {
namespace {

constexpr std::size_t kBuildSourceSlots = 3;
constexpr int kGuardsSourcesNeeded = 2;

// Only the first three sources count, and two of them must be Guards. With two sources both must
// be, and a single one is never enough.
bool AreMostlyGuards(std::span<const UnitId> sourceUnits) {
  const auto isGuards = [](UnitId id) { return id > 0 && gUnits.get(id).guards == kEliteGuards; };
  return std::ranges::count_if(sourceUnits.first(std::min(sourceUnits.size(), kBuildSourceSlots)), isGuards) >=
         kGuardsSourcesNeeded;
}

bool IsGuardsVersionOf(ToeId candidateId, const oblist_s& toe) {
  const oblist_s& candidate = gObList[candidateId];
  // The candidate may also belong to another chain whose head links to the chain of this template.
  const bool sameChain = candidate.chainId == toe.chainId || gObList.get(candidate.chainId).chainLink == toe.chainId;
  return sameChain && IsTemplateInDateWindow(candidateId) && candidate.suffix.contains("Guards") &&
         candidate.suffix.contains(toe.suffix);
}

}  // namespace

bool IsTemplateInDateWindow(ToeId id) {
  const oblist_s& toe = gObList.get(id);
  return IsInDateWindow(toe.firstYear, toe.firstMonth, toe.lastYear, toe.lastMonth);
}

ToeId GetObUpgradeTarget(ToeId toe) {
  const ToeId head = gObList.get(toe).chainId;
  // A head outside the list has no link to follow and is returned as it is, so callers must check
  // the id, as BuildQuotaOf does.
  const ToeId standIn = ToeIds().contains(head) ? gObList[head].chainLink : 0;
  return standIn > 0 ? standIn : head;
}

int CurrentToeUpgrade(ToeId id) {
  const oblist_s& toe = gObList.get(id);
  int limit = 0;
  // The last step whose date has come wins, so the steps must be in order of date, and a year of 0
  // ends them. With a limit of 10 from 1941 and 4 from 1943, the answer in 1942 is 10.
  for (int step = 0; step < kToeChainSteps && toe.chainYear[step] > 0; ++step) {
    if (YearMonthReached(toe.chainMonth[step], toe.chainYear[step])) limit = toe.chainLimit[step];
  }
  return limit;
}

BuildQuota BuildQuotaOf(ToeId toe) {
  const ToeId governing = GetObUpgradeTarget(toe);
  if (!ToeIds().contains(governing)) return {};
  BuildQuota quota{.limit = CurrentToeUpgrade(governing), .cost = OBDatedValue(governing)};
  // Units are counted only against a limit. Without one `existing` stays 0 and the quota is never
  // full.
  if (quota.limit > 0) {
    quota.existing =
        CountUnitsOfOB(governing, ToeCountMode::InTheaterBoxes) + CountUnitsOfOB(governing, ToeCountMode::OnMap);
  }
  return quota;
}

bool ObUpgradeLimitReached(ToeId toe) { return BuildQuotaOf(toe).IsFull(); }

bool UseGuardsTemplate(ToeId& toeId, std::span<const UnitId> sourceUnits) {
  const oblist_s& toe = gObList.get(toeId);
  if (toe.nat != kNationSovietUnion) return false;
  // Rocket templates answer true with `toeId` unchanged and whatever the sources are. Otherwise
  // true means that `toeId` now names the first Guards match by id, and false that it is
  // untouched.
  if (toe.suffix.contains("Rocket")) return true;
  if (!AreMostlyGuards(sourceUnits)) return false;
  for (ToeId candidate : ToeIds()) {
    if (candidate == toeId || !IsGuardsVersionOf(candidate, toe)) continue;
    toeId = candidate;
    return true;
  }
  return false;
}

}  // namespace qv
