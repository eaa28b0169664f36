#pragma once

#include "game/data/ids.h"

namespace qv {

struct aircraft_s;

// What an air group does this turn.
enum AirDutyClass : int {
  kDutyNotArrived,
  kDutyRest,
  kDutyTraining,
  kDutyDayAndNight,
  kDutyNightOnly,
  kDutyDayOnly,
  kDutyMixed,  // only of an AOG whose groups differ
};

// airGroup_s::mission of a fighter-bomber: how it is employed.
inline constexpr int kAirMissionFighter = 12;
inline constexpr int kAirMissionBomber = 13;

// The aircraft that a group is authorised, at its arrival date if it is still to come; 1 without a model or size.
int GetAirGroupToeSize(AirGroupId group);
// Whether the group rests, trains or flies, and when.
AirDutyClass GetAirGroupDutyClass(AirGroupId group);
// Whether it has less than a quarter (Axis) or a third (Soviet) of its authorised aircraft.
bool IsAirGroupDepleted(AirGroupId group);
// Whether it has arrived, is in no theatre box, is no pending rename and stands on a base on the map.
bool IsAirGroupPresent(AirGroupId group);
// Its aircraft: flying, ready, in reserve and damaged.
int AirGroupAircraftCount(AirGroupId group);
// The role of its model, kAircraft...
int AirGroupAircraftRole(AirGroupId group);
// Whether it flies recon or patrol aircraft, which stay down at night.
bool FliesByDayOnly(AirGroupId group);
// Its aircraft, authorised or present, times their engine factor: 1, 2, 2, 3 for one to four engines.
int AirGroupWeightedAircraft(AirGroupId group, bool byToe);
// The room it takes on a base: authorised aircraft times their engine factor.
int AirGroupBaseSpace(AirGroupId group);
// What it costs its AOG: 9, 3 or 1 by its size class.
int AirGroupCommandPointCost(AirGroupId group);

// pilot_s::pltType
enum PilotType : int {
  kPilotTypeNone,
  kPilotTypeFighter,
  kPilotTypeFighterBomber,
  kPilotTypeTacticalBomber,
  kPilotTypeLevelBomber,
  kPilotTypeRecon,
  kPilotTypeTransport,
  kPilotTypeNaval,
};

// Whether it flies as fighters.
bool IsFighterGroup(AirGroupId group);
// The type of pilot that it needs.
PilotType AirGroupRoleClass(AirGroupId group);
// The aircraft miles that it may fly in a turn, as `traveled` counts them.
int AirGroupMileageLimit(AirGroupId group);
// How much of that it has flown, 1 to 100; 0 when it has not flown.
int AirGroupTransferPercent(AirGroupId group);
// Whether its ready aircraft can fly this distance within what is left of the turn's mileage.
bool AirGroupWithinMileage(AirGroupId group, int distance);
// Whether it may fly naval strikes without a directive.
bool QualifiesForAutoNavalStrike(AirGroupId group);
// Whether it may fly naval patrols without a directive.
bool QualifiesForAutoNavalPatrol(AirGroupId group);
// Whether the player may disband it: not withdrawing or delayed, and in reserve or on a supplied base.
bool CanDisbandAirGroup(AirGroupId group);

// Whether a nation may fly a model: its own, or one of the shared American or Commonwealth models.
bool AirTypeFitsRole(const aircraft_s& model, NationId nation);
// Months since a model entered service.
int MonthsSinceAirTypeIntro(AircraftId model);

}  // namespace qv
