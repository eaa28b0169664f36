#pragma once

#include <cstdint>
#include "engine/hex.h"
#include "game/data/ids.h"

// The Soviet landing from the Black Sea; the result is of no use to the callers.
namespace qv {

std::uint8_t RunSovietBlackSeaLanding();

// The strongest free unit of the front (or, failing one, a small quiet one of another front) fit to land; 0 for none.
UnitId PickLandingUnit(int front);
// Whether a neighbouring sea hex, free of the side's units and crossable, offers a way to land on the hex.
bool HasUsableSeaApproach(Hex hex, Side side);

}  // namespace qv
