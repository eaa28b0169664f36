#include "game/air/no_fly.h"

#include <algorithm>

#include "game/data/air_group.h"

namespace qv {

void FlightRefusals::Check(bool passed, NoFlyReason reason) {
  if (passed) return;
  refused_ = true;
  if (reason != kNoFlyUnnamed && std::ranges::count(reasons_, reason) == 0) reasons_.push_back(reason);
}

void FlightRefusals::Add(const FlightRefusals& other) {
  if (!other.refused_) return;
  Check(false, kNoFlyUnnamed);
  for (NoFlyReason reason : other.reasons_) Check(false, reason);
}

void RecordNoFlyReason(AirGroupId id, DirectiveRole role, NoFlyReason reason) {
  if (reason == kNoFlyUnnamed) return;
  airGroup_s& group = gAirGroups[id];
  auto& record = role == DirectiveRole::Mission ? group.noFlyMission : group.noFlyEscort;
  if (std::ranges::count(record, reason) > 0) return;
  const auto free = std::ranges::find(record, std::uint8_t{0});
  if (free != record.end()) *free = reason;
}

void RecordNoFlyReasons(AirGroupId group, DirectiveRole role, const FlightRefusals& refusals) {
  for (NoFlyReason reason : refusals.Reasons()) RecordNoFlyReason(group, role, reason);
}

void ClearNoFlyReasons(Side side) {
  for (AirGroupId id : AirGroupIds()) {
    airGroup_s& group = gAirGroups[id];
    if (group.player != side) continue;
    std::ranges::fill(group.noFlyMission, 0);
    std::ranges::fill(group.noFlyEscort, 0);
  }
}

}  // namespace qv
