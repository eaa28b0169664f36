#pragma once

#include <cstdint>

#include "game/data/hex_map.h"
#include "game/data/table.h"
#include "game/data/terrain.h"

namespace qv {

constexpr int kWeatherFrontSlots = 16;

// weatherFront_s::airMass
constexpr int kAirMassNone = 0;
constexpr int kAirMassPolarMaritime = 1;
constexpr int kAirMassTropicalMaritime = 2;
constexpr int kAirMassArcticMaritime = 3;
constexpr int kAirMassPolarContinental = 4;
constexpr int kAirMassTropicalContinental = 5;

constexpr int kWinterNormal = 0;
constexpr int kWinterMild = 1;
constexpr int kWinterHarsh = 2;

// Rows of the river crossing costs.
constexpr int kCrossingMinorRiver = 0;
constexpr int kCrossingMajorRiver = 1;
constexpr int kCrossingImpassable = 2;

struct frontArea_s {
  int32_t x1;
  int32_t y1;
  int32_t x2;
  int32_t y2;
};
static_assert(sizeof(frontArea_s) == 16);

// An air mass that is born in one area and drifts towards another, changing the weather under it.
struct weatherFront_s {
  uint8_t airMass;  // 0 an unused record
  uint8_t reserved1[3];
  frontArea_s origin;
  frontArea_s target;
  int16_t x;
  int16_t y;
  int16_t targetX;
  int16_t targetY;
  int16_t radius;
  int16_t radiusSpread;
  int16_t strength;  // its present radius; negative while it waits to be reborn
  uint8_t dead;
  uint8_t reserved51[1];
  uint8_t frequency;
  uint8_t wait;
  uint8_t age;                                        // weeks
  Array<Array<uint8_t, 12, 1>, kWeatherCount> shift;  // the weather it brings, [base weather][month 1 to 12]
  uint8_t reserved127[1];
  int16_t waypointX;
  int16_t waypointY;
  uint8_t reserved132[12];
};
static_assert(sizeof(weatherFront_s) == 144);

using WeatherFronts = Array<weatherFront_s, kWeatherFrontSlots>;
// Indexed [ground condition][road system].
using GroundConditionTable = Array<Array<int16_t, kRoadSlots>, kGroundConditionCount>;

// Indexed [in an enemy zone of control, 0 or 1][move class][kCrossing...][ice level].
using RiverCostTable = Array<Array<Array<Array<int16_t, kMaxIceLevel + 1>, 3>, 2, 1>, 2>;

// The weather's state, and the movement cost tables. Move classes index as they are, 1 and 2.
struct weather_s {
  WeatherFronts fronts;
  SidePair<WeatherFronts> savedFronts;  // as each side last saw them
  uint8_t reserved6912[3'840'000];
  RiverCostTable riverCost;
  Array<GroundConditionTable, 2, 1> weatherMoveCost;  // by move class
  GroundConditionTable weatherEffect;                 // attack value, per mille
  uint8_t reserved3847752[192];
  Array<Array<Array<uint8_t, 3, 1>, kRoadSlots>, kTerrainCount> terrainCost;  // [terrain][road system][move class]
  uint8_t reserved3848760[672];
  HexGrid<uint8_t> lastWeather;
  // The base weather, [climate 1 to 8][3 * (month - 1) + third of the month].
  Array<Array<uint8_t, 36>, 8, 1> climateWeather;
  uint8_t reserved4009720[864];
  Array<uint8_t, 7, 1940> winterType;  // by the calendar year in which the winter ends
  SidePair<uint8_t> savedFrontsValid;
  uint8_t reserved4010593[3];
};
static_assert(sizeof(weather_s) == 4'010'596);

extern weather_s gWeather;

}  // namespace qv
