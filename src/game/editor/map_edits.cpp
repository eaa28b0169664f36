/*
 * Applies single map edits to hex terrain, rail and rivers, and two bulk changes to the whole
 * grid. Rail and rivers are bit masks with one bit for each direction; rail has a mask for each
 * side, rivers one for each class. A rail edit changes one hex, while a river edit also concerns
 * the neighbour, which sees the same hexside from the opposite direction. Both mark the hexes they
 * handle as edited.
 */
#include "game/editor/map_edits.h"

#include "engine/hex_grid.h"
#include "game/data/hex_map.h"
#include "game/data/nation.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

constexpr RiverClass kRiverClasses[] = {RiverClass::Minor, RiverClass::Major, RiverClass::Impassable};

// Direction 0 is the lowest bit, so direction 3 gives 8.
constexpr unsigned char Bit(int direction) { return static_cast<unsigned char>(1 << direction); }

bool Has(unsigned char mask, int direction) { return (mask & Bit(direction)) != 0; }
void Remove(unsigned char& mask, int direction) { mask = static_cast<unsigned char>(mask & ~Bit(direction)); }
void Add(unsigned char& mask, int direction) { mask = static_cast<unsigned char>(mask | Bit(direction)); }

// The mask that a new rail goes into: the home side's, neutral for anything but Axis and Soviet.
unsigned char& HomeRailMask(Hex hex) {
  hexData_s& data = gHexes[hex];
  switch (gHexControl[hex].owner) {
    case kSideAxis: return data.rail[kSideAxis];
    case kSideSoviet: return data.rail[kSideSoviet];
    default: return data.rail[kSideNeutral];
  }
}

}  // namespace

void ChangeHexTerrain(Hex hex, int terrain) {
  hexData_s& data = gHexes[hex];
  data.terrain = terrain;
  // Water and ferry hexes belong to no nation.
  if (terrain == kTerrainWater || terrain == kTerrainFerry) data.nation = 0;
  // Sea zones and other results worked out from the terrain are out of date after the change, so
  // both calls follow the write.
  ForgetCachedSeaZones(hex);
  NoteTerrainChanged();
}

// The mask is returned by reference, so callers change the hex itself through it.
unsigned char& RiverMask(Hex hex, RiverClass river) {
  hexData_s& data = gHexes[hex];
  switch (river) {
    case RiverClass::Minor: return data.minorRiver;
    case RiverClass::Major: return data.majorRiver;
    case RiverClass::Impassable: break;
  }
  return data.impassableRiver;
}

void ToggleDoubleRail(Hex hex) {
  uint8_t& flag = gHexes[hex].railUsable;
  flag = flag == 0 ? 1 : 0;
}

void ToggleHexRail(Hex hex, int direction) {
  hexData_s& data = gHexes[hex];
  unsigned char& axis = data.rail[kSideAxis];
  // Any Axis rail in the hex makes the Axis mask the one that is toggled. Otherwise a rail in this
  // direction is removed from the Soviet or neutral mask, and only when neither has one is a new
  // rail laid for the home side.
  if (axis != 0) {
    axis = static_cast<unsigned char>(axis ^ Bit(direction));
  } else if (Has(data.rail[kSideSoviet], direction)) {
    Remove(data.rail[kSideSoviet], direction);
  } else if (Has(data.rail[kSideNeutral], direction)) {
    Remove(data.rail[kSideNeutral], direction);
  } else {
    Add(HomeRailMask(hex), direction);
  }
  data.edited = 1;
}

void ToggleHexsideRiver(Hex hex, int direction, RiverClass river) {
  const Hex neighbour = HexNeighbor(hex, direction);
  gHexes[hex].edited = 1;
  // Beyond the grid there is no neighbour mask to read, so the river stays as it was.
  if (!MapGrid<int>::contains(neighbour)) return;
  const int back = OppositeDirection(direction);
  // A river counts as present when either hex records it, and removal clears both records, so none
  // is left behind on one side.
  if (Has(RiverMask(neighbour, river), back) || Has(RiverMask(hex, river), direction)) {
    Remove(RiverMask(hex, river), direction);
    Remove(RiverMask(neighbour, river), back);
  } else {
    Add(RiverMask(hex, river), direction);
    // A hexside holds one river class at a time, so the other two are cleared from both hexes.
    for (const RiverClass other : kRiverClasses) {
      if (other == river) continue;
      Remove(RiverMask(hex, other), direction);
      Remove(RiverMask(neighbour, other), back);
    }
  }
  gHexes[neighbour].edited = 1;
}

void ClearAllOffMapHexes() {
  for (int x = 0; x < kHexGridSize; ++x) {
    for (int y = 0; y < kHexGridSize; ++y) gHexes(x, y).unusable = 0;
  }
}

void CopyRoadsFromNations() {
  for (int x = 0; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      hexData_s& data = gHexes(x, y);
      // Hexes without a nation keep the road system they have.
      if (data.nation > 0) data.roadSystem = gNations.get(data.nation).roadSystem;
    }
  }
}

}  // namespace qv
