/*
 * Makes the river bits of neighbouring hexes agree, and answers whether a hex lies in one of four
 * named regions or is water outside the map in play.
 */
#include <initializer_list>

#include "engine/hex_grid.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/hex/map_repairs.h"

namespace qv {
namespace {

void MirrorRivers(Hex hex) {
  const hexData_s& here = gHexes[hex];
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const Hex neighbour = HexNeighbor(hex, direction);
    // At the edge of the grid a neighbour may have no record to write.
    if (!MapGrid<int>::contains(neighbour)) continue;
    for (auto river : {&hexData_s::minorRiver, &hexData_s::majorRiver, &hexData_s::impassableRiver}) {
      // Bits are only added, never cleared, so a second run changes nothing. A river on a hex's
      // east side sets the west bit of its neighbour.
      if ((here.*river & (1 << direction)) != 0) gHexes[neighbour].*river |= 1 << OppositeDirection(direction);
    }
  }
}

}  // namespace

bool IsBalticRegionHex(Hex hex) {
  const auto& name = gMapRegions.get(gHexes.get(hex).region).name;
  return name == "Lithuania" || name == "Latvia" || name == "Estonia" || name == "Kurland";
}

bool IsWaterHexOffMap(Hex hex) { return HexIsWater(hex) && !IsHexOnMap(hex); }

void RepairHexsideBits() {
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) MirrorRivers({x, y});
  }
}

}  // namespace qv
