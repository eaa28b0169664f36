#pragma once

#include <cstdint>

#include "game/data/hex_map.h"
#include "game/data/ids.h"

// How the computer opponent has shared out the front. Not saved.

namespace qv {

struct AIZone {
  UnitId zoneUnit = 0;  // in charge of the zone
  UnitId areaUnit = 0;  // and of the area that it is part of
};

// Entry 0 stands for no zone.
extern Vector<AIZone> gAIZones;
// Each hex's place in `gAIZones`.
extern MapGrid<std::uint16_t> gAIZoneGrid;

}  // namespace qv
