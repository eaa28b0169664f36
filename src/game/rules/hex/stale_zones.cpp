// Bringing the stored zones of control up to date after units have moved.

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "game/data/game_record.h"
#include "game/rules/hex/enemy_zones.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"

namespace qv {
namespace {

constexpr int kBothSides = ZocBit(kSideAxis) | ZocBit(kSideSoviet);

// True when the hex's units were sent away.
inline bool UpdateIfStale(Hex hex, int exerted) {
  return (gHexControl[hex].zocBits & kBothSides) != exerted && UpdateHexZoc(hex);
}

int ZonesOver(Hex hex, EnemyZones& axisZones, EnemyZones& sovietZones) {
  return (axisZones.Cover(hex) ? ZocBit(kSideAxis) : 0) | (sovietZones.Cover(hex) ? ZocBit(kSideSoviet) : 0);
}

#ifdef QUORVANE_CHECKED
// Stops when spreading the zones from the stacks has not given what looking around every hex gives.
void CheckAgainstEveryHex(const ExertedZones& spread, const MapLimits& limits) {
  EnemyZones axisZones(kSideSoviet);
  EnemyZones sovietZones(kSideAxis);
  for (int x = limits.west; x < limits.east && x < kMapColumns; ++x) {
    for (int y = limits.north; y < limits.south && y < kMapRows; ++y) {
      if (spread.At({x, y}) != ZonesOver({x, y}, axisZones, sovietZones)) {
        std::fprintf(stderr, "The zones of control spread from the stacks differ at %d,%d\n", x, y);
        std::abort();
      }
    }
  }
}
#endif

}  // namespace

void RefreshStaleZoc(Side /*side*/) {
  RebuildHexStacks();
  const MapLimits limits = gGame.mapLimits;
  // An eviction moves units, so from the first one on each hex is looked into as the pass reaches it.
  const ExertedZones spread;
#ifdef QUORVANE_CHECKED
  CheckAgainstEveryHex(spread, limits);
#endif
  std::optional<EnemyZones> axisZones;
  std::optional<EnemyZones> sovietZones;
  for (int x = limits.west; x < limits.east && x < kMapColumns; ++x) {
    for (int y = limits.north; y < limits.south && y < kMapRows; ++y) {
      const int exerted = axisZones ? ZonesOver({x, y}, *axisZones, *sovietZones) : spread.At({x, y});
      if (UpdateIfStale({x, y}, exerted) && !axisZones) {
        axisZones.emplace(kSideSoviet);
        sovietZones.emplace(kSideAxis);
      }
    }
  }
}

void RefreshStaleZocAround(Hex centre, int radius) {
  RebuildHexStacks();
  for (int x = centre.x - radius; x <= centre.x + radius; ++x) {
    for (int y = centre.y - radius; y <= centre.y + radius; ++y) {
      if (!gGame.mapLimits.Contains(x, y) || !MapGrid<int>::contains(x, y)) continue;
      const int exerted = (HexInEnemyZoc({x, y}, kSideSoviet) ? ZocBit(kSideAxis) : 0) |
                          (HexInEnemyZoc({x, y}, kSideAxis) ? ZocBit(kSideSoviet) : 0);
      UpdateIfStale({x, y}, exerted);
    }
  }
}

}  // namespace qv
