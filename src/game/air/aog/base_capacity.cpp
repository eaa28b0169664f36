/*
 * Works out how much room air bases have, and decides whether one more group may join a pending
 * transfer. Free room is a base's capacity less the weighted aircraft of its groups, and it goes
 * negative when the base is overcrowded. A base with the most groups reports the marker kFull in
 * place of a figure, so callers must test for that before they calculate. The transfer check adds
 * the groups already selected to the new one.
 */
#include <algorithm>

#include "game/air/air_base.h"
#include "game/air/aog/subtree.h"
#include "game/air/aog/transfers.h"
#include "game/data/air_group.h"
#include "game/log/messages.h"

namespace qv {

namespace {

constexpr int kMostBaseUsagePercent = 300;

bool HasMostGroups(UnitId base) {
  const auto isBasedThere = [=](const airGroup_s& group) { return group.base == base; };
  return std::count_if(gAirGroups.begin() + 1, gAirGroups.end(), isBasedThere) >= airBase_c::kMostGroups;
}

bool WouldOvercrowdBase(const PendingAirTransfer& transfer, AirGroupId group) {
  const int free = gAirDivs.GetAirBase(transfer.base).FreeCapacity(/*countArriving=*/false, /*byToe=*/true);
  if (free == airBase_c::kFull) return false;  // already refused for the number of its groups
  const int capacity = AirBaseCapacity(transfer.base);
  // Capacity less free room gives back the space in use: capacity 100 and free -150 mean 250. A
  // new group of 50 then makes exactly 300 percent and passes, while one of 60 makes 310 and is
  // refused.
  std::int64_t used = capacity - free + AirGroupBaseSpace(group);
  for (const transferDest_s& destination : transfer.selected) {
    if (destination.base != transfer.base) continue;
    for (AirGroupId selected : destination.groups) used += AirGroupBaseSpace(selected);
  }
  return used * 100 / capacity > kMostBaseUsagePercent;
}

int CommandPointsWanted(const PendingAirTransfer& transfer, AirGroupId group) {
  int points = AirGroupCommandPointCost(group);
  for (const transferDest_s& destination : transfer.selected) {
    for (AirGroupId selected : destination.groups) points += AirGroupCommandPointCost(selected);
  }
  return points;
}

}  // namespace

int airBase_c::FreeCapacity(bool countArriving, bool byToe, AirDivId excluded, AirGroupId extraGroup) const {
  const airDiv_c* const leaving = gAirDivs.Find(excluded);
  int groups = 0;
  int used = 0;
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[id];
    const bool arriving = countArriving && group.transferTo == baseUnit;
    if ((!arriving && group.base != baseUnit) || !IsAirGroupPresent(id)) continue;
    // A group on its way here counts even when it belongs to the excluded AOG; a group that is
    // already based here does not.
    if (!arriving && leaving && leaving->ContainsAirGroup(id)) continue;
    // The group that brings the count up to kMostGroups makes the base full, whatever space is
    // left. The extra group below adds its aircraft but not to this count.
    if (++groups >= kMostGroups) return kFull;
    used += AirGroupWeightedAircraft(id, byToe);
  }
  if (extraGroup > 0) used += AirGroupWeightedAircraft(extraGroup, byToe);
  return AirBaseCapacity(baseUnit) - used;
}

int airDiv_c::FreeCapacitySum(bool countArriving, bool byToe) const {
  int sum = 0;
  for (UnitId base : ListBaseUnits()) {
    const int free = gAirDivs.GetAirBase(base).FreeCapacity(countArriving, byToe);
    // kFull is a marker and would spoil the sum. An overcrowded base does count, and its negative
    // room lowers the total.
    if (free != airBase_c::kFull) sum += free;
  }
  return sum;
}

bool CheckAirGroupAssignment(const PendingAirTransfer& transfer, AirGroupId group, bool show) {
  std::u16string reasons;
  const auto refuse = [&](std::u16string_view reason) { reasons.append(reasons.empty() ? u"" : u"~").append(reason); };

  // With several bases the overflow can go elsewhere, so just the command points bind. The checks
  // do not stop at the first refusal, and the message lists each reason found.
  if (!transfer.multipleBases) {
    if (HasMostGroups(transfer.base)) refuse(u"Can't assign more than 20 groups to the airbase.");
    if (WouldOvercrowdBase(transfer, group)) refuse(u"Air base is more than 300% of it's capacity.");
  }
  const airDiv_c& div = gAirDivs.divs.get(transfer.div);
  if (const int limit = div.CommandPointLimit();
      div.CommandPointsUsed() + CommandPointsWanted(transfer, group) > limit) {
    refuse(Format(u"Air operation group reached command limit of %d command points.", limit));
  }
  if (show && !reasons.empty()) ShowTimedMessage(reasons);
  return reasons.empty();
}

}  // namespace qv
