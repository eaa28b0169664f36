#include "game/rules/hex/water_depth.h"

#include <gtest/gtest.h>

#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class WaterDepthTiles : public GameTest {};

// One island in open sea; depth ranges 2 and 4.
TEST_F(WaterDepthTiles, GoFromShallowToDeepWithTheDistanceToLand) {
  struct Case {
    Hex hex;
    int tile;
  };
  const Case cases[] = {
      {{11, 10}, 1},   // next to the island
      {{12, 10}, 1},   // two hexes out: still within the medium range
      {{13, 10}, 40},  //
      {{14, 10}, 40},  // at the deep range
      {{15, 10}, 80},  // beyond it
      {{30, 10}, 80},  // no land within reach
      {{14, 14}, 80},  // four rows and columns away, but more than four hexes in a straight line
      {{10, 10}, -5},  // the island itself
      {{20, 20}, -5},  // water of no sea zone
  };
  AddNations();
  AddSea({5, 5}, {40, 30});
  AddLand({10, 10}, {10, 10}, kSideAxis);
  gHexes[Hex{20, 20}].seaZone = 0;
  for (const Case& c : cases) gHexArt(c.hex.x, c.hex.y).baseCurArtIdx = -5;

  SetWaterDepthTiles(2, 4, {.shallow = 1, .medium = 40, .deep = 80});

  for (const Case& c : cases) EXPECT_EQ(gHexArt(c.hex.x, c.hex.y).baseCurArtIdx, c.tile) << c.hex.x << "," << c.hex.y;
}

}  // namespace
}  // namespace qv
