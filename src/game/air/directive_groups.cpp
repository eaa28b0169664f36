/*
 * Ties air groups to directives and decides which of them can fly one. A tie is held twice, as a
 * slot in the directive's groups and as airTask in the group, and assigning or unassigning changes
 * both sides. AdFilterRefusals gathers the reasons against a group from its owner, duty, aircraft
 * and range, and AirGroupPassesAdFilter asks only whether there were some. The range check reads
 * the directive's staging hex, so that must be up to date before the filter is used.
 */
#include "game/air/directive_groups.h"

#include <algorithm>

#include "game/air/air_group.h"
#include "game/air/directive.h"
#include "game/air/no_fly.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"

namespace qv {
namespace {

constexpr int kNoDistance = 9999;

// In these missions fighters are the main force, which is why AircraftSuitRole gives them no
// escorts.
bool IsFighterMission(AirDirectiveType type) {
  return type == kDirectiveSuperiority || type == kDirectiveSweep || type == kDirectivePatrol;
}

// A fighter-bomber carries bombs unless it is set to fly as a fighter.
bool CarriesBombs(AirGroupId group, bool asFighter) {
  const int role = AirGroupAircraftRole(group);
  return role == kAircraftTacticalBomber || role == kAircraftLevelBomber || role == kAircraftTorpedoBomber ||
         (role == kAircraftFighterBomber && !asFighter);
}

// Whether the group's aircraft fit the role, flying as fighters or not.
bool AircraftSuitRole(AirDirectiveType type, AirGroupId group, DirectiveRole role, bool asFighter) {
  if (role == DirectiveRole::Escort) return asFighter && !IsFighterMission(type);
  if (IsFighterMission(type)) return asFighter;
  switch (type) {
    case kDirectiveNone: return false;
    case kDirectiveTraining: return true;
    case kDirectiveRecon: return AirGroupAircraftRole(group) == kAircraftRecon;
    case kDirectiveNavalPatrol:
      // Naval patrol also takes groups of the naval class that carry no bombs, unless they fly as
      // fighters.
      return CarriesBombs(group, asFighter) || (AirGroupRoleClass(group) == kPilotTypeNaval && !asFighter);
    default: return CarriesBombs(group, asFighter);
  }
}

// A fighter-bomber that would fit the role with its other mission setting is refused for the setting.
NoFlyReason AircraftMisfit(AirDirectiveType type, AirGroupId group, DirectiveRole role) {
  // Tries the role again with the opposite setting. A fighter-bomber set as a fighter fails for
  // BOMB AF but would pass as a bomber, so the setting is named as the reason and not the type.
  const bool otherSetting = AirGroupAircraftRole(group) == kAircraftFighterBomber &&
                            AircraftSuitRole(type, group, role, !IsFighterGroup(group));
  return otherSetting ? kNoFlyFighterBomberSetting : kNoFlyIncompatibleType;
}

void CheckRole(FlightRefusals& refusals, AirDirectiveType type, AirGroupId group, DirectiveRole role) {
  // Check takes the condition that must hold, and the reason to record if it does not.
  refusals.Check(gAirGroups[group].navalOnly == 0 || type == kDirectiveNavalPatrol, kNoFlyNavalOnly);
  refusals.Check(AircraftSuitRole(type, group, role, IsFighterGroup(group)), AircraftMisfit(type, group, role));
}

// Groups at rest or in training stay down, and the others keep to their hours.
void CheckDuty(FlightRefusals& refusals, const airTask_s& directive, AirGroupId group) {
  switch (const AirDutyClass duty = GetAirGroupDutyClass(group)) {
    case kDutyRest: refusals.Check(false, kNoFlyResting); break;
    case kDutyTraining: refusals.Check(false, kNoFlyTraining); break;
    case kDutyDayAndNight: break;
    case kDutyNightOnly:
    case kDutyDayOnly:
      // A night directive needs a night-only group and a day directive a day-only one; groups for
      // both have passed above.
      refusals.Check(duty == (directive.night != 0 ? kDutyNightOnly : kDutyDayOnly), kNoFlyDayNight);
      break;
    default: refusals.Check(false, kNoFlyUnnamed); break;
  }
}

bool IsAtOwnersDisposal(const airTask_s& directive, AirGroupId group) {
  return IsAirGroupPresent(group) && gAirGroups[group].player == gUnits.get(directive.airHq).player;
}

// The near edge of the target area will do.
bool ReachesTargetArea(DirectiveId id, AirGroupId group) {
  const airTask_s& directive = gAirTask[id];
  if (directive.type == kDirectiveGroundSupport) return true;
  // Only the way from the staging base to the edge of the area counts. With the base 4 hexes from
  // staging, the target 20 beyond and a radius of 5, the group needs a combat radius of 4 + 15 =
  // 19. Inside the radius the leg is 0, not negative.
  const int lastLeg = std::max(MapHexSteps(directive.stagingHex, directive.target) - directive.radius, 0);
  return DistanceGroupToDirectiveBase(id, group) + lastLeg <= AirGroupCombatRadius(group);
}

bool IsDirective(DirectiveId id) { return id > 0 && gAirTask.contains(id); }

}  // namespace

int airTask_s::CountGroups() {
  // Valid groups move to the front in their old order, and the tail is zeroed: {7, 0, 9} becomes
  // {7, 9, 0} and counts 2. Ids that are not valid groups are dropped like zeros.
  const auto gaps = std::ranges::remove_if(groups, [](AirGroupId group) { return !AirGroupIds().contains(group); });
  std::ranges::fill(gaps, 0);
  return groups.size() - static_cast<int>(gaps.size());
}

void AssignGroupToAirDirective(DirectiveId id, AirGroupId group, bool refresh) {
  if (!IsDirective(id) || !AirGroupIds().contains(group)) return;
  // Read before the unassignment, which clears the link. A former directive of 0 makes that call
  // do nothing.
  const DirectiveId former = gAirGroups[group].airTask;
  // If the group is already in this directive, it is taken out and put in again at the end, and
  // the refresh waits for the last line.
  UnassignGroupFromAirDirective(former, group, refresh && former != id);
  airTask_s& directive = gAirTask[id];
  if (std::ranges::count(directive.groups, group) == 0) {
    const int slot = directive.CountGroups();
    // The group has already left its former directive, so with all 128 slots taken it ends up with
    // no directive.
    if (slot == kDirectiveGroupSlots) return;
    directive.groups[slot] = group;
  }
  gAirGroups[group].airTask = static_cast<std::uint16_t>(id);
  if (refresh) directive.Refresh();
}

void UnassignGroupFromAirDirective(DirectiveId id, AirGroupId group, bool refresh) {
  if (!IsDirective(id) || !AirGroupIds().contains(group)) return;
  airTask_s& directive = gAirTask[id];
  // Replaces every occurrence, so a group listed twice goes completely.
  std::ranges::replace(directive.groups, group, 0);
  directive.CountGroups();
  // A link to another directive is left alone, so clearing an outdated slot here does not break
  // it.
  if (gAirGroups[group].airTask == id) gAirGroups[group].airTask = 0;
  if (refresh) directive.Refresh();
}

// Clears only the groups' side; the directive's own slots stay filled.
void UnlinkDirectiveGroups(DirectiveId id) {
  for (airGroup_s& group : gAirGroups) {
    if (group.airTask == id) group.airTask = 0;
  }
}

void AutoAssignDirectiveGroups(DirectiveId id) {
  if (!IsDirective(id)) return;
  airTask_s& directive = gAirTask[id];
  // Goes from the last slot down, since each removal closes the gap by moving later groups
  // forward. Going up, the group after a removed one would be skipped.
  for (int slot = directive.CountGroups() - 1; slot >= 0; --slot) {
    const AirGroupId group = directive.groups.get(slot);
    if (group > 0 && !IsAtOwnersDisposal(directive, group)) UnassignGroupFromAirDirective(id, group, false);
  }
  // The removals above pass false, so the directive is recomputed once, not for each group.
  directive.Refresh();
}

FlightRefusals AdFilterRefusals(DirectiveId id, AirGroupId group, DirectiveRole role) {
  FlightRefusals refusals;
  // Invalid ids are refused at once, because the checks below look up both records.
  if (!IsDirective(id) || !AirGroupIds().contains(group)) {
    refusals.Check(false, kNoFlyUnnamed);
    return refusals;
  }
  const airTask_s& directive = gAirTask[id];
  refusals.Check(IsAtOwnersDisposal(directive, group), kNoFlyUnnamed);
  CheckDuty(refusals, directive, group);
  CheckRole(refusals, directive.type, group, role);
  refusals.Check(ReachesTargetArea(id, group), kNoFlyOutOfRange);
  return refusals;
}

bool AirGroupPassesAdFilter(DirectiveId id, AirGroupId group, DirectiveRole role) {
  return !AdFilterRefusals(id, group, role).Refused();
}

int DistanceGroupToDirectiveBase(DirectiveId id, AirGroupId group) {
  const Hex staging = gAirTask.get(id).stagingHex;
  const UnitId base = gAirGroups.get(group).base;
  // Without a playable staging hex, or with the group's base off the map, the answer is a distance
  // beyond any combat radius under 9,999.
  return IsPlayableCell(staging) && IsUnitOnMap(base) ? DistanceUnitToHex(base, staging) : kNoDistance;
}

}  // namespace qv
