#include "game/air/directive_groups.h"

#include <algorithm>

#include "game/air/air_group.h"
#include "game/air/directive.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kNoDistance = 9999;

bool IsFighterMission(AirDirectiveType type) {
  return type == kDirectiveSuperiority || type == kDirectiveSweep || type == kDirectivePatrol;
}

bool CarriesBombs(AirGroupId group) {
  const int role = AirGroupAircraftRole(group);
  return role == kAircraftTacticalBomber || role == kAircraftLevelBomber || role == kAircraftTorpedoBomber ||
         (role == kAircraftFighterBomber && !IsFighterGroup(group));
}

bool SuitsRole(AirDirectiveType type, AirGroupId group, DirectiveRole role) {
  if (gAirGroups[group].navalOnly != 0 && type != kDirectiveNavalPatrol) return false;
  if (role == DirectiveRole::Escort) return IsFighterGroup(group) && !IsFighterMission(type);
  if (IsFighterMission(type)) return IsFighterGroup(group);
  switch (type) {
    case kDirectiveNone: return false;
    case kDirectiveTraining: return true;
    case kDirectiveRecon: return AirGroupAircraftRole(group) == kAircraftRecon;
    case kDirectiveNavalPatrol:
      return CarriesBombs(group) || (AirGroupRoleClass(group) == kPilotTypeNaval && !IsFighterGroup(group));
    default: return CarriesBombs(group);
  }
}

bool IsOnDuty(const airTask_s& directive, AirGroupId group) {
  const AirDutyClass duty = GetAirGroupDutyClass(group);
  return duty == kDutyDayAndNight || duty == (directive.night != 0 ? kDutyNightOnly : kDutyDayOnly);
}

bool IsAtOwnersDisposal(const airTask_s& directive, AirGroupId group) {
  return IsAirGroupPresent(group) && gAirGroups[group].player == gUnits.get(directive.airHq).player;
}

// The near edge of the target area will do.
bool ReachesTargetArea(DirectiveId id, AirGroupId group) {
  const airTask_s& directive = gAirTask[id];
  if (directive.type == kDirectiveGroundSupport) return true;
  const int lastLeg = std::max(MapHexSteps(directive.stagingHex, directive.target) - directive.radius, 0);
  return DistanceGroupToDirectiveBase(id, group) + lastLeg <= AirGroupCombatRadius(group);
}

bool IsDirective(DirectiveId id) { return id > 0 && gAirTask.contains(id); }

}  // namespace

int airTask_s::CountGroups() {
  const auto gaps = std::ranges::remove_if(groups, [](AirGroupId group) { return !AirGroupIds().contains(group); });
  std::ranges::fill(gaps, 0);
  return groups.size() - static_cast<int>(gaps.size());
}

void AssignGroupToAirDirective(DirectiveId id, AirGroupId group, bool refresh) {
  if (!IsDirective(id) || !AirGroupIds().contains(group)) return;
  const DirectiveId former = gAirGroups[group].airTask;
  UnassignGroupFromAirDirective(former, group, refresh && former != id);
  airTask_s& directive = gAirTask[id];
  if (std::ranges::count(directive.groups, group) == 0) {
    const int slot = directive.CountGroups();
    if (slot == kDirectiveGroupSlots) return;
    directive.groups[slot] = group;
  }
  gAirGroups[group].airTask = static_cast<std::uint16_t>(id);
  if (refresh) directive.Refresh();
}

void UnassignGroupFromAirDirective(DirectiveId id, AirGroupId group, bool refresh) {
  if (!IsDirective(id) || !AirGroupIds().contains(group)) return;
  airTask_s& directive = gAirTask[id];
  std::ranges::replace(directive.groups, group, 0);
  directive.CountGroups();
  if (gAirGroups[group].airTask == id) gAirGroups[group].airTask = 0;
  if (refresh) directive.Refresh();
}

void UnlinkDirectiveGroups(DirectiveId id) {
  for (airGroup_s& group : gAirGroups) {
    if (group.airTask == id) group.airTask = 0;
  }
}

void AutoAssignDirectiveGroups(DirectiveId id) {
  if (!IsDirective(id)) return;
  airTask_s& directive = gAirTask[id];
  for (int slot = directive.CountGroups() - 1; slot >= 0; --slot) {
    const AirGroupId group = directive.groups.get(slot);
    if (group > 0 && !IsAtOwnersDisposal(directive, group)) UnassignGroupFromAirDirective(id, group, false);
  }
  directive.Refresh();
}

bool AirGroupPassesAdFilter(DirectiveId id, AirGroupId group, DirectiveRole role) {
  if (!IsDirective(id) || !AirGroupIds().contains(group)) return false;
  const airTask_s& directive = gAirTask[id];
  return IsAtOwnersDisposal(directive, group) && IsOnDuty(directive, group) && SuitsRole(directive.type, group, role) &&
         ReachesTargetArea(id, group);
}

int DistanceGroupToDirectiveBase(DirectiveId id, AirGroupId group) {
  const Hex staging = gAirTask.get(id).stagingHex;
  const UnitId base = gAirGroups.get(group).base;
  return IsPlayableCell(staging) && IsUnitOnMap(base) ? DistanceUnitToHex(base, staging) : kNoDistance;
}

}  // namespace qv
