#pragma once

#include "engine/hex.h"

namespace qv {

struct airTask_s;

// The selected air directive; null when there is none.
airTask_s* SelectedAirDirective();
// Lets it start from the air base that the side to move has in the hex, and counts again the aircraft that reach
// its target from there; false when there is no such base.
bool SetStagingBase(airTask_s& directive, Hex hex);

}  // namespace qv
