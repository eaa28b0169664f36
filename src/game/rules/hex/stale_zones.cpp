// Bringing the stored zones of control up to date after units have moved.

#include "game/data/game_record.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {
namespace {

inline void UpdateIfStale(Hex hex, bool inAxisZone, bool inSovietZone) {
  constexpr int kBothSides = ZocBit(kSideAxis) | ZocBit(kSideSoviet);
  const int exerted = (inAxisZone ? ZocBit(kSideAxis) : 0) | (inSovietZone ? ZocBit(kSideSoviet) : 0);
  if ((gHexControl[hex].zocBits & kBothSides) != exerted) UpdateHexZoc(hex);
}

}  // namespace

void RefreshStaleZoc(Side /*side*/) {
  RebuildHexStacks();
  EnemyZones axisZones(kSideSoviet);
  EnemyZones sovietZones(kSideAxis);
  const MapLimits limits = gGame.mapLimits;
  for (int x = limits.west; x < limits.east && x < kMapColumns; ++x) {
    for (int y = limits.north; y < limits.south && y < kMapRows; ++y) {
      UpdateIfStale({x, y}, axisZones.Cover({x, y}), sovietZones.Cover({x, y}));
    }
  }
}

void RefreshStaleZocAround(Hex centre, int radius) {
  RebuildHexStacks();
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      if (!gGame.mapLimits.Contains(x, y) || !MapGrid<int>::contains(x, y)) continue;
      UpdateIfStale({x, y}, HexInEnemyZoc({x, y}, kSideSoviet), HexInEnemyZoc({x, y}, kSideAxis));
    }
  }
}

}  // namespace qv
