#pragma once

#include "game/data/ids.h"

// What an aircraft's weapons do on the ground.

namespace qv {

// Turns the weapon's hits into interdiction and losses. Without a `target` unit only the directive's hex is hit.
// `plane` and `flight` index the plane and flight tables; a plane of 0 stands for a whole flight's bomb load.
void ApplyAirToGroundHits(DeviceId device, int hits, UnitId target, PlaneId plane, int flight);
// One armour-piercing round of gCurrentDevice, fired by the plane at a vehicle of the slot, hits or misses it like a
// shot from the ground. `flight` indexes gAirMissionFlights; it stands in for a plane of 0.
void AirArmourPiercingHit(UnitId unit, int slot, PlaneId plane, int flight);

// The model of the plane, or of the flight's group for a plane of 0.
AircraftId AttackingAircraft(PlaneId plane, int flight);
// The range at which it comes in: close for a fighter-bomber or a diving bomber, else a level pass.
int AirPassRange(PlaneId plane, int flight);

}  // namespace qv
