// The side-wide aircraft counts that the computer's air planning weighs its reserve by.
#pragma once

#include <cstdint>

#include "game/data/ids.h"

namespace qv {

// Aircraft of the side's groups in its reserve box, and at air bases, as last counted; the moves of the air
// planning keep them current.
inline std::int32_t gAIAirReserveAircraft = 0;
inline std::int32_t gAIAirDeployedAircraft = 0;

// Counts and stores the aircraft of the side's arrived groups in its reserve box.
int CountReserveBoxAircraft(Side side);
// Counts and stores the aircraft of the side's arrived groups at an air base.
int CountBasedAircraft(Side side);

}  // namespace qv
