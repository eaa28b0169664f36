// The hexes that make up a region or a country, column by column.
#pragma once

#include <vector>

#include "engine/hex.h"
#include "game/data/ids.h"

namespace qv {

// Both take in the hexes that are not in play.
std::vector<Hex> HexesOfRegion(RegionId region);
std::vector<Hex> HexesOfNation(NationId nation);

}  // namespace qv
