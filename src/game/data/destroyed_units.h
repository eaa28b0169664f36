#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/ids.h"
#include "game/data/table.h"

namespace qv {

constexpr int kDestroyedUnitSlots = 16'384;

// dunit_s::reason
constexpr int kDestroyedEliminated = 0;
constexpr int kDestroyedDisbanded = 1;  // or merged into another unit

// dunit_s::sizeClass, beyond the classes of UnitSizeClass.
constexpr int kSizeClassAxisFort = 8;
constexpr int kSizeClassSovietFort = 9;

// A unit that has left the game.
struct dunit_s {
  FixedText<40> name;
  int32_t x;
  int32_t y;
  int32_t unit;
  int16_t type;  // its template; 0 a free entry
  int16_t nat;
  int16_t player;
  int16_t turn;
  int16_t theaterBox;
  uint8_t reason;
  uint8_t sizeClass;
};
static_assert(sizeof(dunit_s) == 64);

extern Table<dunit_s, kDestroyedUnitSlots> gDunits;

// Adds the unit to the list, once a turn at most. A full list starts afresh.
void RecordDestroyedUnit(UnitId unit, int reason);

}  // namespace qv
