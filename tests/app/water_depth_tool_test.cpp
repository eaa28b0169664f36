#include <gtest/gtest.h>

#include "game/data/game_record.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/editor/editor_screens.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

void Answer(std::u16string_view number) {
  ScriptText(number);
  ScriptKey(Key::Return);
}

// An island in the middle of the map, with open sea to 17 hexes around it.
Hex MakeIsland() {
  const MapLimits& map = gGame.mapLimits;
  const Hex island{(map.west + map.east) / 2, (map.north + map.south) / 2};
  constexpr int kSea = 17;
  for (int x = island.x - kSea; x <= island.x + kSea; ++x) {
    for (int y = island.y - kSea; y <= island.y + kSea; ++y) {
      gHexes[Hex{x, y}].terrain = kTerrainWater;
      gHexes[Hex{x, y}].seaZone = 1;
    }
  }
  gHexes[island].terrain = kTerrainClear;
  gHexControl[island].owner = kSideAxis;
  return island;
}

int TileAt(Hex island, int hexesEast) { return gHexArt(island.x + hexesEast, island.y).baseCurArtIdx; }

TEST(WaterDepthTool, TakesTheRangesAndTilesAskedFor) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  const Hex island = MakeIsland();

  // A deep range below the medium one starts just beyond it; the default tiles follow a no.
  ScriptText(u"y");
  Answer(u"5");
  Answer(u"2");
  ScriptText(u"n");
  ResetWaterTiles();
  EXPECT_EQ(TileAt(island, 5), 1);
  EXPECT_EQ(TileAt(island, 6), 40);
  EXPECT_EQ(TileAt(island, 7), 80);

  // Ranges outside 1 to 99 fall back to 3 and 7.
  ScriptText(u"y");
  Answer(u"0");
  Answer(u"100");
  ScriptText(u"y");
  for (const std::u16string_view tile : {u"11", u"12", u"13"}) Answer(tile);
  ResetWaterTiles();
  EXPECT_EQ(TileAt(island, 3), 11);
  EXPECT_EQ(TileAt(island, 4), 12);
  EXPECT_EQ(TileAt(island, 7), 12);
  EXPECT_EQ(TileAt(island, 8), 13);
}

}  // namespace
}  // namespace qv
