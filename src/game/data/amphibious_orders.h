#pragma once

#include <cstdint>

#include "game/data/table.h"

namespace qv {

constexpr int kAmphibiousOrderSlots = 128;

// A planned landing.
struct amphibOrder_s {
  int32_t taskForce;
  Array<int32_t, 2> landingUnits;
  int32_t x;  // the landing hex
  int32_t y;
  int32_t sourceX;  // the last sea hex of the path
  int32_t sourceY;
  int32_t pathAttrition;

  Hex beach() const { return {x, y}; }
  Hex source() const { return {sourceX, sourceY}; }
  // The task force first; 0 for an empty place.
  Array<int32_t, 3> units() const { return {{taskForce, landingUnits[0], landingUnits[1]}}; }
};
static_assert(sizeof(amphibOrder_s) == 32);

// Indexed by task force number.
extern Table<amphibOrder_s, kAmphibiousOrderSlots> gAmphibTargets;

}  // namespace qv
