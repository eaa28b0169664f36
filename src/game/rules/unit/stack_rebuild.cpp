#include <vector>

#include "game/data/air_group.h"
#include "game/data/hex_map.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_position.h"

namespace qv {

Table<Hex, kUnitSlots> gUnitPositionTable;
Table<bool, kUnitSlots> gUnitOffMapMarks;

namespace {

constexpr Hex kUnknownPosition{-1, -1};

// Every hex that has been given a first unit since the last rebuild, so that the next need not sweep the map.
constinit std::vector<Hex> gStackHexes;
bool gStackHexesKnown = false;

constinit std::vector<UnitId> gCounterDrawList;
bool gCounterDrawListKnown = false;

// Most records have nothing to clear, and are cheaper to read than to write.
template <class Field>
void ClearField(Field& field) {
  if (field != 0) field = 0;
}

void ClearStackHeads() {
  if (gStackHexesKnown) {
    for (Hex hex : gStackHexes) gHexes[hex].firstUnit = 0;
  } else {
    for (hexData_s& hex : gHexes) ClearField(hex.firstUnit);
  }
  gStackHexes.clear();
  gStackHexesKnown = true;
}

void RefreshPosition(UnitId id, unit_s& unit) {
  Hex& position = gUnitPositionTable[id];
  if (unit.type <= 0 || unit.delay > 0 || unit.theaterBox != 0) {
    ClearField(unit.x);
    ClearField(unit.y);
    position = {};
  } else if (unit.x > 0 && unit.y > 0) {
    position = unit.hex();
  } else {
    position = kUnknownPosition;  // or GetUnitHex would answer from it
    position = GetUnitHex(id);
  }
}

void PushOnStack(UnitId id, unit_s& unit) {
  std::int32_t& first = gHexes[unit.hex()].firstUnit;
  // A head that this rebuild did not push would close the chain into a loop.
  if (first != 0 && (first >= id || gUnits.get(first).hex() != unit.hex())) first = 0;
  unit.next = static_cast<std::int16_t>(first);
  SetHexFirstUnit(unit.hex(), id);
}

}  // namespace

void SetHexFirstUnit(Hex hex, UnitId unit) {
  std::int32_t& first = gHexes[hex].firstUnit;
  if (first == 0 && unit != 0) gStackHexes.push_back(hex);
  first = unit;
}

void RebuildHexStacks() {
  WaitForPendingFloods();
  ClearStackHeads();
  gUnitOffMapMarks.clear();
  for (UnitId id : UnitIds()) {
    unit_s& unit = gUnits[id];
    ClearField(unit.next);
    ClearField(unit.sym);
    RefreshPosition(id, unit);
    if (unit.type <= 0 || unit.delay > 0) continue;
    gUnitCount = id + 1;
    if (unit.x > 0 && MapGrid<int>::contains(unit.hex())) PushOnStack(id, unit);
  }
  for (AirGroupId id : AirGroupIds()) ClearField(gAirGroups[id].airSym);
  RebuildUnitIndexLists();
}

void ResetHexStackCaches() {
  gUnitPositionTable.fill(kUnknownPosition);
  gUnitOffMapMarks.clear();
  gStackHexesKnown = false;
  RebuildUnitIndexLists();
}

void ForgetUnitPosition(UnitId unit) {
  gUnitPositionTable[unit] = kUnknownPosition;
  gUnitOffMapMarks[unit] = false;
}

// The stacks are rebuilt many times between two frames, so the list is made when it is next asked for.
void RebuildUnitIndexLists() { gCounterDrawListKnown = false; }

std::span<const UnitId> CounterDrawList() {
  if (!gCounterDrawListKnown) {
    gCounterDrawList.clear();
    for (UnitId id : UnitIds()) {
      if (gUnits[id].x > 0 && IsUnitOnMap(id)) gCounterDrawList.push_back(id);
    }
    gCounterDrawListKnown = true;
  }
  return gCounterDrawList;
}

}  // namespace qv
