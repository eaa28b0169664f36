/*
 * Holds the settings of an AOG and the rules for what it may follow. Most setters carry a value
 * down to the AOGs below or to their air groups, and the getters for group settings reduce the
 * groups' values to one answer or to a mixed marker. An HQ to follow and a naval port exclude each
 * other, so setting either clears the other. The Can methods only answer questions: the setters
 * apply what they are given without asking them.
 */
#include <algorithm>
#include <tuple>

#include "game/air/aog/air_div.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/subtree.h"
#include "game/data/air_group.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

namespace {

// The getters return these markers when groups disagree, so no group may hold them as a real
// value.
constexpr int kMixedReplaceMode = 4;
constexpr int kMixedUpgradeMode = 2;

using GroupSetting = std::uint8_t airGroup_s::*;

// The member pointer lets one loop serve several settings. The value has to fit in 0 to 255, the
// range of the stored byte.
void SetForAllGroups(const airDiv_c& div, GroupSetting setting, int value) {
  ForEachAirGroup(div, [=](AirGroupId group) { gAirGroups[group].*setting = static_cast<std::uint8_t>(value); });
}

// 0 when the subtree has no groups.
int SharedSetting(const airDiv_c& div, GroupSetting setting, int mixed) {
  const std::vector<AirGroupId> groups = div.ListAirGroups();
  if (groups.empty()) return 0;
  // Comparing with the first group is enough: 2, 2, 2 gives 2, while 2, 1, 2 gives `mixed`.
  const int first = gAirGroups[groups.front()].*setting;
  const auto agrees = [=](AirGroupId group) { return gAirGroups[group].*setting == first; };
  return std::ranges::all_of(groups, agrees) ? first : mixed;
}

// The upper bound of the range in CanUseHq, which starts at kHqArmyGroup; for a Soviet AOG both
// ends coincide, leaving army groups alone.
int LowestHqLevelToFollow(NationId nation) {
  return nation == kNationSovietUnion ? kHqArmyGroup : nation == kNationGermany ? kHqArmy : kHqCorps;
}

}  // namespace

void airDiv_c::SetFollowHq(UnitId unit) {
  ForEachAirDiv(*this, [=](airDiv_c& div) {
    div.followHq = unit;
    // Clearing the HQ with 0 leaves the port as it is.
    if (unit > 0) div.navalPort = 0;
  });
}

void airDivList_c::ClearFollowHqReferences(UnitId unit) {
  // 0 stands for no HQ and would match every AOG that follows none.
  if (unit <= 0) return;
  for (airDiv_c& div : divs) {
    if (div.followHq == unit) div.SetFollowHq(0);
  }
}

void airDiv_c::SetNavalPort(CityId port) {
  navalPort = port;
  for (AirDivId child : children) gAirDivs.divs[child].SetNavalPort(port);
  const airDiv_c* higher = gAirDivs.Find(parent);
  // Removing the port lets a low-level AOG take over the HQ that its parent follows; if there is
  // none, followHq stays unchanged.
  if (port > 0) {
    followHq = 0;
  } else if (IsLowLevel() && higher && higher->followHq > 0) {
    followHq = higher->followHq;
  }
}

void airDiv_c::SetStance(int value) {
  // Out-of-range values move to the nearest end, whereas SetAssetPriority ignores them.
  const auto chosen = static_cast<AirDivStance>(std::clamp<int>(value, kStanceFlexible, kStanceAdvance));
  ForEachAirDiv(*this, [=](airDiv_c& div) { div.stance = chosen; });
}

void airDiv_c::SetAssetPriority(int priority) {
  if (priority < 0 || priority > std::numeric_limits<std::uint8_t>::max()) return;
  ForEachAirDiv(*this, [=](airDiv_c& div) { div.assetPriority = static_cast<std::uint8_t>(priority); });
}

// A low-level AOG answers with its parent's priority and not with its own stored copy. It gets 0
// if it has no parent or the parent is low-level too.
int airDiv_c::GetAssetPriority() const {
  if (!IsLowLevel()) return assetPriority;
  const airDiv_c* higher = gAirDivs.Find(parent);
  return higher && !higher->IsLowLevel() ? higher->assetPriority : 0;
}

void airDiv_c::SetReplaceMode(int mode) { SetForAllGroups(*this, &airGroup_s::replaceMode, mode); }

int airDiv_c::GetReplaceMode() const { return SharedSetting(*this, &airGroup_s::replaceMode, kMixedReplaceMode); }

void airDiv_c::SetUpgradeMode(int mode) { SetForAllGroups(*this, &airGroup_s::upgradeAllow, mode); }

int airDiv_c::GetUpgradeMode() const { return SharedSetting(*this, &airGroup_s::upgradeAllow, kMixedUpgradeMode); }

void airDiv_c::SetMission(AirDutyClass duty) {
  ForEachAirGroup(*this, [=](AirGroupId id) {
    airGroup_s& group = gAirGroups[id];
    // Training ends whatever the duty; one that matches neither branch below changes nothing else.
    group.trainPct = 0;
    if (duty == kDutyRest) {
      group.restPct = 100;
    } else if (duty >= kDutyDayAndNight && duty <= kDutyDayOnly) {
      group.restPct = 0;
      // The offset from kDutyDayAndNight is the stored value, so the duties up to kDutyDayOnly
      // must keep the order of the nightFly values.
      group.nightFly = FliesByDayOnly(id) ? kFlyDayOnly : duty - kDutyDayAndNight;
    }
  });
}

AirDutyClass airDiv_c::GetMission() const {
  // Means that nothing has been seen yet, and is also the answer when there are no groups. Once
  // the result is mixed it stays so: day, rest, day gives kDutyMixed.
  AirDutyClass shared = kDutyNotArrived;
  const auto include = [&](AirDutyClass duty) {
    shared = shared == kDutyNotArrived || shared == duty ? duty : kDutyMixed;
  };
  for (AirGroupId group : groups) include(GetAirGroupDutyClass(group));
  for (AirDivId child : children) include(gAirDivs.divs[child].GetMission());
  return shared;
}

bool airDiv_c::CanFollowHq() const {
  if (level == kAirDivArmyLevel) return true;
  return player == kSideAxis && (level == kAirDivCorpsLevel || IsAllRole5() || IsAllRole8());
}

bool airDiv_c::CanSetNavalPort() const { return level == kAirDivArmyLevel || player == kSideAxis; }

bool airDiv_c::CanUseHq(UnitId id) const {
  const unit_s& unit = gUnits.get(id);
  if (unit.player != player || unit.hq < kHqArmyGroup || unit.hq > LowestHqLevelToFollow(nat)) return false;
  // A corps HQ must share the AOG's nation; for higher HQs a compatible nation is enough.
  if (unit.hq == kHqCorps && unit.nat != nat) return false;
  return !NationsIncompatible(nat, unit.nat) && !UnitIsAirHq(id) && IsUnitOnMap(id);
}

std::vector<FollowHqCandidate> airDiv_c::FollowHqCandidates(bool sorted) const {
  std::vector<FollowHqCandidate> candidates;
  for (UnitId id : UnitIds()) {
    // Distance is measured from the centre of the AOG's box, not from its own HQ or a base.
    if (CanUseHq(id)) candidates.push_back({id, MapHexSteps(hexBounds.Centre(), GetUnitHex(id))});
  }
  if (sorted) {
    std::ranges::sort(candidates, {}, [](const FollowHqCandidate& candidate) {
      // Level outranks distance, so an army group HQ 9 hexes away precedes a corps HQ 2 hexes
      // away. The id settles ties.
      return std::tuple(gUnits[candidate.hq].hq, candidate.distance, candidate.hq);
    });
  }
  return candidates;
}

}  // namespace qv
