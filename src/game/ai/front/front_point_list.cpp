#include "game/ai/front/front_point_list.h"

#include "engine/hex_grid.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_queries.h"

namespace qv {
namespace {

// The nations whose ground neither side enters.
bool IsClosedNation(int nation) {
  return nation == kNationFinland || nation == kNationBulgaria || nation == kNationYugoslavia || nation == 48 ||
         nation == 51 || nation == 62;
}

}  // namespace

bool IsNeutralOrUnusableHex(Hex hex) {
  if (!gHexes.contains(hex)) return false;
  if (gHexes[hex].unusable != 0) return true;
  if (HexIsWater(hex)) return false;
  return HexController(hex) == kSideNeutral || IsClosedNation(gHexes[hex].nation);
}

bool BordersNeutralOrUnusableHex(Hex hex) {
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    if (gHexes.contains(next) && IsNeutralOrUnusableHex(next)) return true;
  }
  return false;
}

}  // namespace qv
