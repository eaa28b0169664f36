/*
 * Gathers the reasons why air groups were refused a flight and keeps up to five for each role in
 * the group's record. ClearNoFlyReasons has to run first in a side's execution, since it also
 * empties the set of roles flown. Once a role is in that set, its reasons are wiped and later ones
 * are turned away.
 */
#include "game/air/no_fly.h"

#include <algorithm>
#include <set>
#include <utility>

#include "game/data/air_group.h"

namespace qv {
namespace {

// The groups that flew in a role during the side's execution under way.
std::set<std::pair<AirGroupId, DirectiveRole>> gFlownRoles;

Array<std::uint8_t, 5>& ReasonsOf(AirGroupId id, DirectiveRole role) {
  airGroup_s& group = gAirGroups[id];
  return role == DirectiveRole::Mission ? group.noFlyMission : group.noFlyEscort;
}

}  // namespace

void FlightRefusals::Check(bool passed, NoFlyReason reason) {
  if (passed) return;
  refused_ = true;
  if (reason != kNoFlyUnnamed && std::ranges::count(reasons_, reason) == 0) reasons_.push_back(reason);
}

void FlightRefusals::Add(const FlightRefusals& other) {
  if (!other.refused_) return;
  // Passes on a refusal that has no named reason, which the loop below would miss.
  Check(false, kNoFlyUnnamed);
  for (NoFlyReason reason : other.reasons_) Check(false, reason);
}

void RecordNoFlyReason(AirGroupId id, DirectiveRole role, NoFlyReason reason) {
  if (reason == kNoFlyUnnamed || gFlownRoles.contains({id, role})) return;
  auto& record = ReasonsOf(id, role);
  if (std::ranges::count(record, reason) > 0) return;
  // Zero marks a free entry, which works because kNoFlyUnnamed is turned away above. When the five
  // are taken, the reason is dropped.
  const auto free = std::ranges::find(record, std::uint8_t{0});
  if (free != record.end()) *free = reason;
}

void RecordNoFlyReasons(AirGroupId group, DirectiveRole role, const FlightRefusals& refusals) {
  for (NoFlyReason reason : refusals.Reasons()) RecordNoFlyReason(group, role, reason);
}

void NoteFlownRole(AirGroupId group, DirectiveRole role) {
  gFlownRoles.insert({group, role});
  std::ranges::fill(ReasonsOf(group, role), 0);
}

void ClearNoFlyReasons(Side side) {
  gFlownRoles.clear();
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != side) continue;
    std::ranges::fill(group.noFlyMission, 0);
    std::ranges::fill(group.noFlyEscort, 0);
  }
}

}  // namespace qv
