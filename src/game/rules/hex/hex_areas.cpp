/*
 * Collects the playable grid cells whose region or nation field equals a value. One scan of the
 * whole grid serves both, with the field passed as a member pointer.
 */
#include "game/rules/hex/hex_areas.h"

#include "game/data/hex_map.h"

namespace qv {
namespace {

std::vector<Hex> HexesWith(std::int16_t hexData_s::*field, int value) {
  std::vector<Hex> hexes;
  // Columns start at 1 but rows at 0, as in IsPlayableCell.
  for (const int x : IdRange(1, kMapColumns)) {
    for (const int y : IdRange(0, kMapRows)) {
      if (gHexes(x, y).*field == value) hexes.push_back({x, y});
    }
  }
  return hexes;
}

}  // namespace

std::vector<Hex> HexesOfRegion(RegionId region) { return HexesWith(&hexData_s::region, region); }

std::vector<Hex> HexesOfNation(NationId nation) { return HexesWith(&hexData_s::nation, nation); }

}  // namespace qv
