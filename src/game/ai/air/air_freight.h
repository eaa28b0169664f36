// The computer's transport commands: freight flights to where ammunition and fuel run short, and the re-basing of
// transport groups onto the depot they fly from.
#pragma once

#include "game/data/ids.h"

namespace qv {

// The side's transport commands fly freight from supplied depots to where ammunition and fuel are short.
void FlyTransportAirDivFreight(Side side);
// One transport command's flights for the turn: up to three, each from the nearest depot with freight to spare.
void FlyAirDivFreight(AirDivId aog);
// The location most in need of freight within `range` of the command, or (as a negative id) the unit of its follow HQ
// whose hex lacks most; 0 when none. `exclude` is the depot just flown from.
int PickFreightDestination(AirDivId aog, CityId exclude, int range);
// How badly the location needs freight that the command can bring it; 0 when it cannot or need not.
long long FreightNeedAtLocation(AirDivId aog, CityId exclude, CityId location, int range);
// What the group lifts in one flight, in pounds.
int AirGroupLiftCapacity(AirGroupId group);
// Gathers the side's transport groups (of the AOG, or any when `aog` is below 1) on A's air base until it is full;
// B is the depot they would fly to. Returns the load of A's base in percent.
int RebaseTransportGroups(CityId from, CityId to, AirDivId aog);

}  // namespace qv
