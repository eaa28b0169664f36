// The areas in which the Soviet computer opponent raises no rifle brigades.

#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"

namespace qv {
namespace {

// The areas are drawn for the whole map; a scenario that begins further east has none.
constexpr int kLastFullMapWestLimit = 5;
// Once the Soviet side holds this city, the south-east closes.
constexpr CityId kSouthernKeyCity = 93;

bool IsAlwaysExcluded(int x, int y) { return (x < 56 && y < 48) || (x < 93 && y > 108); }

bool IsInNorthWest(int x, int y) { return x < 70 && y < 33; }

bool IsExcludedIn1941(int x, int y) {
  return (x < 64 && y > 66) || IsInNorthWest(x, y) || (x < 65 && y < 50) || (x < 79 && y > 95) || (x < 100 && y < 12) ||
         (x < 88 && y < 13);
}

}  // namespace

bool IsSovietPlacementExcluded(int x, int y, int flag) {
  const int terrain = gHexes.get(x, y).terrain;
  if (flag < 0 || terrain == kTerrainWater || terrain == kTerrainFerry) return false;
  if (gGame.mapLimits.west > kLastFullMapWestLimit) return false;
  if (IsAlwaysExcluded(x, y)) return true;
  if (gGame.side == kSideSoviet) return DateIsBefore(1941, 11, 1) && IsExcludedIn1941(x, y);
  if (gGame.side != kSideAxis) return false;
  if (IsInNorthWest(x, y)) return flag > 0 || !DateIsBefore(1943, 11, 1);
  return !DateIsBefore(1943, 8, 1) && gCities[kSouthernKeyCity].player == kSideSoviet && x > 101 && y > 95;
}

}  // namespace qv
