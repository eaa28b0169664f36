#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kMapRegionSlots = 1024;  // in a file

// A named area of land or sea. Each hex holds the index of its region.
struct mapRegion_s {
  FixedText<40> name;
  int32_t id;      // its own index; below 1 an empty record
  uint32_t color;  // 0x00RRGGBB
  int32_t centerX;
  int32_t centerY;
  uint8_t reserved56[20];
  uint8_t water;
  uint8_t theaterBox;  // the box that stands for it, when it is not played on the map
  uint8_t control;     // cache: 0 not yet known
  uint8_t offMap;      // cache: 0 not yet known
};
static_assert(sizeof(mapRegion_s) == 80);

// Entry 0 stands for no region.
extern Vector<mapRegion_s> gMapRegions;

}  // namespace qv
