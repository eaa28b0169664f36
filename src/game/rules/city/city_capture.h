// What becomes of a city when its hex changes hands.
#pragma once

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Hands the hex's city to the side: its depot, stocks, trucks, air base, factories and port. Nothing happens when the
// hex has no city or the side owns it already.
void CaptureCityInHex(Hex hex, Side side);

}  // namespace qv
