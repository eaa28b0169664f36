// How the computer moves single air groups: out of its reserve, to the air commands of its fronts, onto bases.
#pragma once

#include "game/data/ids.h"

namespace qv {

// Brings at most one group of the aircraft class (1 fighters .. 7 night fighters) out of the side's reserve box onto
// the base, for the HQ `hqOrAog` when that is positive, else for AOG -hqOrAog. The size of the group moved: 4 for
// an air group or more than 60 aircraft, 3 for 41 to 60, 2 for 26 to 40, 1 for fewer; 0 when none moved.
int ReleaseReserveAirGroup(UnitId base, int aircraftClass, int hqOrAog);
// Brings up to three reserve groups of the class to a free base near the air HQ of the front record (1 or more), or
// of AOG `aog`. The number moved, or 3 once the command needs no more.
int DistributeAirGroupsOfCommand(int frontRecord, int aircraftClass, AirDivId aog);
// Gives the Soviet top commands of the side to move more corps-level commands where they have too few.
void GrowSovietTopAirCommands();
// Puts the group under the AOG and HQ; it flies to the base by way of the reserve when that is 11 or more hex steps
// from where it stands. Nothing when the base is not on the map.
void MoveAirGroupToBase(AirGroupId group, UnitId base, AirDivId aog, UnitId hq);
// Sends the group to its side's reserve box and moves its aircraft from the deployed count to the reserve count.
void SendAIAirGroupToReserve(AirGroupId group);
// The aircraft class of a group by its model's type, for the reserve: 1 fighters, 2 tactical bombers, 3 bombers,
// 4 recon, 5 transports, 6 other support aircraft, 7 night fighters.
int ReserveAircraftClassOfGroup(AirGroupId group);

}  // namespace qv
