// Counts and strengths of air groups.
#pragma once

#include <string_view>

#include "game/data/ids.h"

namespace qv {

// Filters of CountAirGroupsAtBase besides the base capacity classes 1 to 7.
inline constexpr int kCountEachGroupOnce = 0;
inline constexpr int kAnyBaseClass = 99;

// The classes by which aircraft are totalled.
enum class AirRoleClass { All = -1, Fighter, Bomber, Recon, Transport, Electronic };
// Whether an aircraft type is totalled in the class.
bool IsRoleOfClass(int role, AirRoleClass roleClass);

// "Fighter", "Level Bomber" and so on.
std::string_view AircraftTypeName(int aircraftType);
bool AircraftNameContains(AircraftId aircraft, std::string_view text);
bool AirGroupNameContains(AirGroupId group, std::string_view text);
// An air unit's id is that of an air group, or this plus that of an air operational group.
inline constexpr int kAirDivIdBase = 20'480;
// The aircraft type that the air unit flies.
int AirUnitRole(int airUnit);
// True when the group has neither flown nor orders to move, and its base is on the map and in supply.
bool IsAirGroupIdleAtBase(AirGroupId group);

// The base slots that the groups present take up, 1 to 4 each by their size.
int CountAirGroupsAtBase(UnitId base, int baseClass);
// Always 0: no group carries the flag.
int CountFlaggedAirGroupsAtBase(UnitId base, int baseClass);
// The groups under the HQ: those that have arrived, and all.
int CountAirGroupsOfHq(UnitId hq);
int CountAllAirGroupsOfHq(UnitId hq);
int CountAirGroupsUsingAircraft(AircraftId aircraft);
// The groups in the side's reserve box that are free to be sent out.
int CountReserveBoxAirGroups(Side side);

// Ready, reserve and damaged aircraft: present at a base, in all groups of an HQ, and in its groups on the map.
int AirBasePlaneCount(UnitId base, AirRoleClass roleClass);
int AirHqPlaneCount(UnitId hq);
int SumHqAirGroupAircraft(UnitId hq, AirRoleClass roleClass);

// The strength of the group's ready aircraft if they were of that model.
int AirGroupFighterValue(AirGroupId group, AircraftId aircraft);
int AirGroupBomberValue(AirGroupId group, AircraftId aircraft);
int AirGroupSupportValue(AirGroupId group, AircraftId aircraft);
// The model that replaces this one, passing over those about to go out of production; 0 when none.
AircraftId FindAircraftUpgrade(AircraftId aircraft);

}  // namespace qv
