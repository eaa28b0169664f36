#pragma once

#include "game/air/air_group.h"
#include "game/data/ids.h"

// What the player can order an air group to do from its display. The caller has asked the questions.

namespace qv {

// Whether it is of the size class of the transport groups.
bool IsTransportGroup(AirGroupId group);
// Rest, or fly at the times given.
void SetAirGroupMissionSetting(AirGroupId group, AirDutyClass duty);
// Switches a fighter-bomber group between its two uses.
void ToggleAirGroupMission(AirGroupId group);
// Takes a fighter-bomber group away for eight turns, to learn its other use.
void RetrainAirGroup(AirGroupId group);

// Whether a move to a theatre box is scheduled.
bool HasScheduledBoxTransfer(AirGroupId group);
// Drops the scheduled moves before the group's disbanding or removal.
void ClearAirGroupTransfers(AirGroupId group);
// Whether it is free to move: it has not flown or arrived this turn, is no pending rename, and stands on a base on the
// map in a hex that the supply trace reaches.
bool CanSendAirGroupToReserve(AirGroupId group);
// Moves it from the East Front box to the defence of the Reich, for an admin point and some of the army's morale.
void SendAirGroupWest(AirGroupId group);
bool IsOnIsolatedBase(AirGroupId group);
// Disbands it and drops the renames that wait for it.
void DisbandAirGroupAndRenames(AirGroupId group);

// Gives it up to that many trained pilots, as far as it has room and there are any.
void AddTrainedPilots(AirGroupId group, int count);

enum class LoadoutScope { Directive, Hq, AirForce, AirBase };
// Gives its load-out to its side's arrived groups of the same model; nothing while its base is off the map.
void CopyLoadout(AirGroupId group, LoadoutScope scope);

}  // namespace qv
