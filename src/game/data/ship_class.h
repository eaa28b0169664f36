#pragma once

#include <cstdint>

#include "game/data/fixed_text.h"
#include "game/data/table.h"

namespace qv {

constexpr int kShipClassSlots = 2048;

// Only the editor knows ship classes.
struct shipClass_s {
  FixedText<40> name;
  int16_t id;
  int16_t type;
  int16_t nat;
  int16_t year;
  int16_t month;
  int16_t maxSpeed;
  int16_t cruSpeed;
  int16_t mvr;
  int16_t durab;
  int16_t endurance;
  int16_t fuel;
  int16_t capacity;
  int16_t deckArmor;
  int16_t beltArmor;
  int16_t towerArmor;
  uint8_t reserved70[144];
  int16_t upgrade;  // the class that succeeds it
  uint8_t reserved216[24];
  Array<int16_t, 20> wpn;  // device ids
  uint8_t reserved280[52];
};
static_assert(sizeof(shipClass_s) == 332);

extern Table<shipClass_s, kShipClassSlots> gShipClasses;

}  // namespace qv
