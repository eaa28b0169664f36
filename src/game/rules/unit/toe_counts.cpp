/*
 * Counts the units built from a template, finds a nation's newest usable template, and works out
 * costs, men and weapon ranges from the data tables. A count passes each unit through tests of its
 * side and arrival, of its descent from the template, and of the place that the mode asks for. The
 * template search is one loop run with different suffix tests. UpdateGroundElementRanges writes to
 * the shared element table and has to run again whenever weapon ranges change.
 */
#include "game/rules/unit/toe_counts.h"

#include <algorithm>
#include <set>

#include "game/data/dates.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "game/theatre/box_queries.h"

namespace qv {
namespace {

// The comparison is strict: on turn 10 of 50, a delay of 39 passes and one of 40 does not.
bool ArrivesInTime(const unit_s& unit) { return unit.delay < gGame.lastTurn - gGame.turn; }

// A support unit waits for the HQ that it comes with.
bool IsUnitDelayed(UnitId id) {
  const auto isDue = [](const unit_s& unit) { return unit.delay > 0 && ArrivesInTime(unit); };
  const UnitId hq = gUnits[id].hhq;
  if (isDue(gUnits[id])) return true;
  // Looks one step up, and not at an HQ that is itself a support unit. The range check comes
  // before `hq` is used as an index.
  return IsSupportUnit(id) && UnitIds().contains(hq) && !IsSupportUnit(hq) && isDue(gUnits[hq]);
}

bool IsOnItsWayToTheMap(const unit_s& unit) {
  return unit.transferFromBox > kBoxMap + 1 && unit.transferToBox <= kBoxMap + 1;
}

bool IsInScope(UnitId id, ToeCountMode mode) {
  switch (mode) {
    case ToeCountMode::All: return true;
    case ToeCountMode::OnMap: return IsUnitOnMap(id) || IsOnItsWayToTheMap(gUnits[id]);
    case ToeCountMode::InTheaterBoxes: return IsUnitInTheaterBox(id, /*arriving=*/true);
    case ToeCountMode::Delayed: return IsUnitDelayed(id);
  }
  return false;
}

template <class Matches>
ToeId FindNewestToe(NationId nation, Matches suffixMatches) {
  // Pairs compare the year first, so (1942, 3) is newer than (1941, 11). On a tie the lower id
  // stays, because a later template must be strictly newer to replace it.
  const auto introduction = [](ToeId id) { return std::pair(gObList[id].firstYear, gObList[id].firstMonth); };
  ToeId newest = 0;
  for (ToeId id : ToeIds()) {
    const oblist_s& toe = gObList[id];
    if (toe.type < 1 || toe.nat != nation || !suffixMatches(toe.suffix.view())) continue;
    if (!YearMonthReached(toe.firstMonth, toe.firstYear) || !YearMonthNotPassed(toe.lastMonth, toe.lastYear)) continue;
    if (nation == kNationSovietUnion && ToeFullNameContains(id, "Rum.")) continue;
    if (newest == 0 || introduction(id) > introduction(newest)) newest = id;
  }
  return newest;
}

}  // namespace

int CountUnitsOfOB(ToeId toe, ToeCountMode mode) {
  const Side side = NationSide(gObList.get(toe).nat);
  std::set<int> countedCorps;
  int count = 0;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type < 1 || unit.player != side || unit.renameUnit > 0 || !ArrivesInTime(unit)) continue;
    if (!UnitCountsForOB(toe, id) || !IsInScope(id, mode)) continue;
    // A corps number is recorded once a member has passed the tests above, so a member outside the
    // scope does not use up the count of its corps.
    if (unit.corps > 0 && !countedCorps.insert(unit.corps).second) continue;
    // Parts of a divided unit name their head in `subTo`. If units 120, 121 and 122 all hold 120,
    // unit 120 alone is counted.
    if (unit.subTo < 1 || unit.subTo == id) ++count;
  }
  return count;
}

// Follows the template chain two steps: a unit of type A, whose `chainId` is B, whose `chainLink`
// is C, counts toward A, B and C. Failing that, divisions that belong to a corps count toward a
// corps template by name.
bool UnitCountsForOB(ToeId toe, UnitId id) {
  const unit_s& unit = gUnits[id];
  const ToeId chain = ToeOf(unit).chainId;
  if (unit.type == toe || chain == toe) return true;
  if (ToeIds().contains(toe) && gObList.get(chain).chainLink == toe) return true;
  if (unit.corps < 1) return false;
  return (ToeSuffixContains(toe, "Rifle Corps") && UnitNameContains(id, "Rifle Division")) ||
         (ToeSuffixContains(toe, "Cavalry Corps") && UnitNameContains(id, "Cavalry Division"));
}

int OBDatedValue(ToeId id) {
  const oblist_s& toe = gObList.get(id);
  int cost = 0;
  // The steps must be in date order with a zero year ending them, since the last one reached wins.
  // With cost 10 from 1941 and 15 from 1943, a date in 1942 gives 10.
  for (int step = 0; step < kToeChainSteps && toe.chainYear[step] > 0; ++step) {
    if (!DateIsBefore(toe.chainYear[step], toe.chainMonth[step], 1)) cost = toe.chainCost[step];
  }
  return cost;
}

int SumCurrentOBElementValue(ToeId id) {
  const oblist_s& toe = gObList.get(id);
  int men = 0;
  for (int line = 0; line < kElementSlots; ++line) {
    if (toe.sqd[line] > 0 && toe.sqdNum[line] > 0) men += toe.sqdNum[line] * gGroundElements.get(toe.sqd[line]).men;
  }
  return men;
}

ToeId FindNewestToeBySuffix(NationId nation, std::string_view text) {
  constexpr std::size_t kShortestTellingSuffix = 3;
  // The exact search goes first so that a newer loose match cannot displace an older exact one.
  const ToeId exact = FindNewestToe(nation, [text](std::string_view suffix) { return suffix == text; });
  if (exact > 0) return exact;
  return FindNewestToe(nation, [text](std::string_view suffix) {
    // Here the template's suffix must lie within the text, not the reverse. The minimum length
    // keeps out empty and tiny suffixes, which would fit almost any text.
    return suffix.size() >= kShortestTellingSuffix && text.find(suffix) != std::string_view::npos;
  });
}

void UpdateGroundElementRanges() {
  for (ElementId id : ElementIds()) {
    ground_s& element = gGroundElements[id];
    // Starting from 0 lets a range shrink after a weapon changes; an element without weapons ends
    // at 0.
    element.range = 0;
    for (DeviceId device : element.wpn) {
      if (device > 0) element.range = std::max(element.range, gDevices.get(device).rg);
    }
  }
}

}  // namespace qv
