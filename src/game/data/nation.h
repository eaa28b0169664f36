#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/sides.h"
#include "game/data/table.h"

namespace qv {

// The years that a nation's tables cover.
constexpr int kFirstWarYear = 1939;
constexpr int kLastWarYear = 1946;

// Rows of the production tables.
constexpr int kProductionRowManpower = 0;
constexpr int kProductionRowArmaments = 1;
constexpr int kProductionRowVehicles = 2;
constexpr int kProductionRowSupply = 3;
constexpr int kProductionRowResource = 4;
constexpr int kProductionRowFuel = 5;
constexpr int kProductionRowOil = 6;
constexpr int kProductionRowSyntheticFuel = 7;
constexpr int kProductionRowCount = 8;

// Indexed [calendar year][quarter 0 to 3].
using MoraleTable = Array<Array<uint8_t, 4>, 8, kFirstWarYear>;

struct nation_s {
  FixedText<44> name;
  uint32_t color;                                              // 0x00RRGGBB
  Array<Array<int16_t, 16>, 8, kFirstWarYear> prodMultiplier;  // percent, [calendar year][row]
  Array<int16_t, 16> prodModifier;                             // added to the multiplier, by row
  MoraleTable groundMorale;
  MoraleTable airMorale;  // also the skill of new pilots
  MoraleTable navalMorale;
  uint8_t roadSystem;
  int8_t groundMoraleMod;
  int8_t airMoraleMod;
  int8_t navalMoraleMod;
};
static_assert(sizeof(nation_s) == 436);

extern Table<nation_s, kNationSlots> gNations;

constexpr IdRange NationIds() { return {1, kNationSlots}; }

}  // namespace qv
