#pragma once

#include <span>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// The HQ that commands a group through its AOG; 0 when it is in none.
UnitId GetAirGroupHq(AirGroupId group);
// Sets a group's HQ (0: none), moving it into that HQ's AOG when its own belongs elsewhere.
void SetAirGroupHq(AirGroupId group, UnitId hq);
// Puts a group into an AOG; an id that is not valid only clears the group's link.
void SetAirGroupAirDiv(AirGroupId group, AirDivId div);
// Takes a group out of its AOG, which is detached if that leaves it empty.
void RemoveAirGroupFromAirDiv(AirGroupId group);
// Clears a group's link and takes it out of `div`, unless that is 0.
void DetachAirGroup(AirGroupId group, AirDivId div);
// Moves groups into an AOG. A detached one goes under the first of their old AOGs that outranks it.
void ReassignAirGroups(std::span<const AirGroupId> groups, AirDivId target);
// Returns a group's aircraft to the pool, frees its planes and pilots and zeroes its record.
void DisbandAirGroup(AirGroupId group);
// Readies a group for a move to a theatre box: it keeps no command, base or directive, and upgrades only by hand.
void StandDownForTransfer(AirGroupId group);
// Takes a group off the map into a theatre box.
void MoveAirGroupToTheaterBox(AirGroupId group, BoxId box);
// Takes a group off the map into its side's reserve.
void SendAirGroupToReserve(AirGroupId group);

// The supply priority of a group's HQ; 0 without one.
int AirGroupSupplyPriority(AirGroupId group);
// The highest supply priority among the groups at, or bound for, a base.
int AirBaseSupplyPriority(UnitId base);
// Gives each air base of a side that priority.
void RefreshAirBaseSupplyPriority(Side side);

// Counts down the delays of a side's AOGs, applies due renames and converts groups to Guards.
void ArriveAirDiv(Side side);
// Puts `child` under `parent` when that has arrived and is a higher AOG of the same side.
void TryReparentAirDiv(AirDivId parent, AirDivId child);
// Whether the two refuse each other's command: Hungary against Rumania and Slovakia.
bool NationsIncompatible(NationId first, NationId second);
// The centre of the box around an AOG's bases; (0, 0) for an id that is not valid.
Hex GetAirDivCentre(AirDivId div);

}  // namespace qv
