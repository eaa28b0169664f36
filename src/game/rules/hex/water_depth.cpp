#include "game/rules/hex/water_depth.h"

#include <algorithm>
#include <cstdlib>

#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/terrain.h"
#include "game/frontend.h"
#include "game/rules/hex/hex_distance.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

bool IsSeaZoneWater(Hex hex) { return HexTerrain(hex) == kTerrainWater && gHexes.get(hex).seaZone > 0; }

// The first ring i = 1, 2, ... `farthest` whose square around the hex holds a land hex no more than i hexes away
// in a straight line; `farthest` when there is none.
int RingsToLand(Hex hex, int farthest) {
  int nearest = farthest;
  for (int x = hex.x - farthest + 1; x < hex.x + farthest; ++x) {
    for (int y = hex.y - farthest + 1; y < hex.y + farthest; ++y) {
      const Hex other{x, y};
      if (other == hex || !IsHexOnMap(other) || HexTerrain(other) == kTerrainWater) continue;
      int ring = std::max({std::abs(x - hex.x), std::abs(y - hex.y), 1});
      const double tenths = HexDistance(hex, other);
      while (ring < nearest && tenths > 10.0 * ring) ++ring;
      nearest = std::min(nearest, ring);
    }
  }
  return nearest;
}

}  // namespace

void SetWaterDepthTiles(int mediumRange, int deepRange, const WaterDepthTiles& tiles) {
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      if (!IsSeaZoneWater({x, y})) continue;
      const int rings = RingsToLand({x, y}, deepRange + 1);
      gHexArt(x, y).baseCurArtIdx = static_cast<int16_t>(rings <= mediumRange ? tiles.shallow
                                                         : rings <= deepRange ? tiles.medium
                                                                              : tiles.deep);
    }
    gFrontend->KeepAlive();
  }
}

}  // namespace qv
