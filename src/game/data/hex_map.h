#pragma once

#include <cstdint>

#include "game/data/sides.h"
#include "game/data/table.h"
#include "game/data/terrain.h"

namespace qv {

// The map in use. Column 0 is never played on.
constexpr int kMapColumns = 379;
constexpr int kMapRows = 355;
// The stored grids leave room to spare.
constexpr int kHexGridSize = 400;

template <class T>
using HexGrid = Grid<T, kHexGridSize, kHexGridSize>;
// A working grid that just covers the map.
template <class T>
using MapGrid = Grid<T, kMapColumns, kMapRows>;

constexpr int kMaxIceLevel = 10;
constexpr int kFortPointsPerLevel = 50;
constexpr int kMaxFortPoints = 5 * kFortPointsPerLevel + 5;  // a fort of level 5

struct hexData_s {
  int32_t terrain;
  uint8_t reserved4[4];
  int32_t city;
  int32_t firstUnit;  // the stack continues through unit_s::next
  int16_t nation;
  int16_t seaZone;
  int16_t coastSeaZone;  // cache: 0 not yet known, -1 none
  int16_t region;
  Array<uint8_t, kDirectionCount> ice;   // by hexside, 0 to 10
  int8_t mud;                            // the water level, 0 to 9
  int8_t snow;                           // 0 to 9
  SidePair<uint8_t> markerInterdiction;  // compared with half the air interdiction to choose the map's marker
  uint8_t groundConditionCache;          // the condition plus 1; 0 not yet known
  Array<uint8_t, 3, 1> rail;             // hexside masks by side: Axis, Soviet, neutral
  uint8_t minorRiver;                    // hexside mask
  uint8_t majorRiver;                    // hexside mask
  uint8_t impassableRiver;               // hexside mask
  uint8_t railDamage;                    // percent; a repaired line stands at 1 until it is back in use
  uint8_t reserved42[2];
  uint8_t railUsable;  // the editor's double rail
  uint8_t edited;
  uint8_t reserved46[5];
  uint8_t climate;
  uint8_t weather;
  SidePair<uint8_t> recon;         // at most 99
  SidePair<uint8_t> interdiction;  // ten to a level
  uint8_t reserved57[1];
  uint8_t unusable;     // outside the playable map
  uint8_t battleDelay;  // extra cost of leaving a hex that was fought over this turn
  uint8_t roadSystem;
  uint8_t reserved61[3];
};
static_assert(sizeof(hexData_s) == 64);

struct hexControl_s {
  uint8_t owner;    // whose network the hex belongs to: its controller at the start of the turn
  uint8_t zocBits;  // bit 1 << side
  uint8_t controller;
  uint8_t reserved3[1];
  int32_t fortPoints;
  Array<int16_t, 4> airValues;  // naval patrols and interception
  uint8_t reserved16[8];
};
static_assert(sizeof(hexControl_s) == 24);

extern HexGrid<hexData_s> gHexes;
extern HexGrid<hexControl_s> gHexControl;
extern MapGrid<uint16_t> gRailUsage;  // load carried through each hex this turn

// Both records of a hex, for a rule that reads many of their fields: looked up once, with one range test each.
struct HexRecords {
  const hexData_s& data;
  const hexControl_s& control;

  static HexRecords At(Hex hex) { return {gHexes[hex], gHexControl[hex]}; }
};

}  // namespace qv
