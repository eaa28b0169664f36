#pragma once

#include "game/data/ids.h"

// What an aircraft's weapons do on the ground.

namespace qv {

// Turns the weapon's hits into interdiction and losses. Without a `target` unit only the directive's hex is hit.
// `plane` and `flight` index the plane and flight tables; a plane of 0 stands for a whole flight's bomb load.
void ApplyAirToGroundHits(DeviceId device, int hits, UnitId target, PlaneId plane, int flight);

}  // namespace qv
