#pragma once

#include "game/data/ids.h"

// Temporary ports and the Mulberry harbours built at them.

namespace qv {

// Whether the date, the weather and the harbours built so far allow one at the location.
bool CanBuildMulberry(CityId location);
// Turns a temporary port into a Mulberry harbour.
void CreateMulberryPort(CityId location);
// Turns a Mulberry harbour back into a temporary port.
void CreateTemporaryPort(CityId location);

}  // namespace qv
