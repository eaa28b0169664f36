// Finding room for a unit near a hex.
#include <climits>

#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/map_areas.h"
#include "game/rules/move/placement.h"
#include "game/rules/unit/unit_lists.h"

namespace qv {
namespace {

constexpr int kFreeHexPasses = 2;
constexpr int kFreeWaterRadius = 6;

bool IsQuietLandOf(Hex hex, Side side) {
  return IsHexOnMap(hex) && HexController(hex) == side && !HexAdjacentToEnemyHex(hex, side) && !HexIsWater(hex);
}

// A front line of 0 or less sets no column limit. With a front line of 200, column 199 passes, and
// column 200 passes only by the nation test.
bool IsInsideTheater(Hex hex) {
  return !IsHexOfRestrictedNation(hex) &&
         (gGame.frontLine <= 0 || hex.x < gGame.frontLine || IsHexNation3OutsideBoxes(hex));
}

// The first of the emptiest hexes with room that it was offered.
struct EmptiestHex {
  Hex hex;
  int units = INT_MAX;

  void Offer(Hex candidate, int maxUnits) {
    const int count = ListUnitsInHex(candidate);
    // A limit of 0 is a special case: it admits at most one unit, and that must not be a combat
    // unit. A limit of 3 admits hexes that hold 0 to 2 units of any kind.
    const bool hasRoom = maxUnits == 0 ? count < 2 && ListCombatUnitsInHex(candidate) == 0 : count < maxUnits;
    if (hasRoom && count < units) *this = {candidate, count};
  }
};

// Any enemy unit bars the hex. Ships may join their own side's stack only away from land; next to
// land the hex must be empty.
bool HasRoomAtSea(Hex hex, Side side) {
  if (!HexIsWater(hex) || !IsHexOnMap(hex) || ListSideUnitsInHex(hex, OtherSide(side)) > 0) return false;
  const int own = ListSideUnitsInHex(hex, side);
  return own == 0 || (own < kStackingLimit && !HasAdjacentLandHex(hex));
}

}  // namespace

Hex FindNearestFreeHex(Hex hex, Side side, int maxUnits) {
  EmptiestHex best{hex};
  if (IsQuietLandOf(hex, side)) best.Offer(hex, maxUnits);
  Hex centre = hex;
  for (int pass = 0; pass < kFreeHexPasses; ++pass) {
    for (const Hexside& edge : Hexsides(centre)) {
      if (!IsQuietLandOf(edge.to, side)) continue;
      // The last quiet neighbour becomes the centre of the next pass, even when the theater test
      // keeps it from being offered.
      centre = edge.to;
      if (IsInsideTheater(edge.to)) best.Offer(edge.to, maxUnits);
    }
    // While nothing is found, `units` is INT_MAX and the second pass runs. With a limit of 0, a
    // hex that holds one unit does not end the search either; only an empty one does.
    if (best.units <= maxUnits) break;
  }
  return best.hex;
}

Hex FindNearbyFreeWaterHex(Hex hex, Side side) {
  for (int radius = 1; radius <= kFreeWaterRadius; ++radius) {
    for (int x = hex.x - radius; x <= hex.x + radius; ++x) {
      for (int y = hex.y - radius; y <= hex.y + radius; ++y) {
        // The square holds more than the ring, so the step test picks out the ring. Within a ring
        // the lowest column wins, then the lowest row.
        if (MapHexSteps(hex, {x, y}) == radius && HasRoomAtSea({x, y}, side)) return {x, y};
      }
    }
  }
  return {};
}

Hex FindNearestSeaHex(Hex hex) {
  for (int radius = 1; radius <= kFreeWaterRadius; ++radius) {
    for (int x = hex.x - radius; x <= hex.x + radius; ++x) {
      for (int y = hex.y - radius; y <= hex.y + radius; ++y) {
        const Hex at{x, y};
        if (MapHexSteps(hex, at) == radius && IsHexOnMap(at) && HexIsWater(at)) return at;
      }
    }
  }
  return {};
}

}  // namespace qv
