#pragma once

#include "game/data/ids.h"

// What becomes of a depot that changes hands.

namespace qv {

// The moving side takes the location: the depot is lost, and nearby units may live off what is left of its stores.
void CaptureDepot(CityId location);

}  // namespace qv
