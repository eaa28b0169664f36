#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Whether a unit has arrived in an active box; `arriving` also takes one on its way there.
bool IsUnitInTheaterBox(UnitId unit, bool arriving = false);
// The same, for its side's reserve box.
bool IsUnitInReserveBox(UnitId unit, bool arriving = false);
// Whether a unit belongs to a box and has not arrived in its side's reserve.
bool IsUnitInActiveBox(UnitId unit);
// Whether an air group has arrived in an active box.
bool IsAirGroupInTheaterBox(AirGroupId group);
// The same, for its side's reserve box.
bool IsAirGroupInReserveBox(AirGroupId group);
// Whether an air group belongs to a box and has not arrived in its side's reserve.
bool IsAirGroupInActiveBox(AirGroupId group);
// Whether a nation's forces may be sent to a box.
bool IsNationAllowedInBox(BoxId box, NationId nation);

// The units and air groups that have arrived in a box, active or not, by rising id.
std::vector<UnitId> UnitsInBox(BoxId box);
std::vector<AirGroupId> AirGroupsInBox(BoxId box);
// What they add up to, the damaged included.
int BoxMenCount(BoxId box);
int BoxGunCount(BoxId box);
int BoxAfvCount(BoxId box);
int BoxAircraftCount(BoxId box);

// The box of the hex's map region; 0 when none.
BoxId TheaterBoxOfHex(Hex hex);
// Whether the box is shown over the hex for the side in play.
bool IsHexInBoxArea(BoxId box, Hex hex);
// Whether any box is.
bool IsHexInTheaterBoxArea(Hex hex);

// A reserve box takes in its side's air groups that are due next turn and have no box.
void AdmitAirGroupsDueInReserve(BoxId box);
// Whether units from the reserve of the side in play may arrive in a hex; `report` tells the player why not.
bool CheckArrivalHex(Hex hex, bool report);
// Makes it the hex where they arrive, unchecked.
void SetReserveArrivalHex(Hex hex);

}  // namespace qv
