/*
 * Writes art sheets of known flat colours into a temporary game folder, sets up the hex (10, 10)
 * and checks which tiles the terrain code puts there and in what order. Tiles and Looks build and
 * stack the batches of that one hex without drawing; other tests call DrawTerrainMap or
 * DrawJumpMap and inspect screen pixels. The state is mostly global, so the fixture sets it up
 * before each test, and a sheet has to be written before the code that loads it runs.
 */
#include <gmock/gmock.h>

#include "engine/gfx/draw.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/scoped_value.h"
#include "game/data/hex_art.h"
#include "game/data/weather.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"
#include "support/media_files.h"
#include "support/temp_game_folder.h"
#include "ui/map/terrain/jump_map.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/terrain_tiles.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_order.h"
#include "ui/map/terrain/tile_randomizer.h"
#include "ui/map/terrain/tile_tables.h"
#include "ui/map/terrain/tile_variants.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

using testing::ElementsAre;

constexpr Hex kHex{10, 10};

// Each sheet is of one red, and each of its variants of one green.
enum Sheet { kClear = 1, kRough, kWoods, kTown, kRoad, kRiver, kRail, kDoubleRail, kCoast };
// The colour tells both sheet and variant: kRail with variant 3 is Rgb(140, 120, 0). Up to variant
// 6 the green still fits a byte.
constexpr Color Look(Sheet sheet, int variant = 0) { return Rgb(20 * sheet, 40 * variant, 0); }

class Terrain : public GameTest {
 protected:
  Terrain() {
    gMapGrid = {};
    HexGridSetZoom(gMapGrid, kZoomNear);
    gTileLayerAlpha.fill(255);
    gTileDrawOrder = kDefaultTileDrawOrder;
    // The flag marks the default order as loaded; the test of the order file clears it so that
    // EnsureTileDrawOrder reads the file.
    gTileDrawOrderLoaded = true;
    LoadFixedTileArt();
    AddSheet("CLEAR/CLEAR", kClear);
    gHexes[kHex].terrain = kTerrainClear;
    gHexArt[kHex].baseCurArtIdx = 1;
  }
  // The body runs before the members are destroyed, so the folder and the GUI still exist during
  // this last LoadFixedTileArt.
  ~Terrain() override {
    gMapGrid = {};
    gTileDrawOrderLoaded = false;
    LoadFixedTileArt();
  }

  void AddSheet(const std::string& stem, Sheet sheet) const {
    std::vector<Color> pixels(kTileSide * kTileVariants * kTileSide);
    // Variants lie side by side in a sheet: pixel kTileSide belongs to variant 1, and pixel
    // kTileSide * kTileVariants starts the next row at variant 0 again.
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = Look(sheet, static_cast<int>(i / kTileSide % kTileVariants));
    folder.Write("dat/art/Tiles/" + stem + "_001.tga", TgaFile(kTileSide * kTileVariants, pixels, true));
  }

  static std::vector<TerrainTile> Tiles() {
    std::vector<TerrainTile> tiles;
    BuildTerrainBatches({kHex.x, kHex.y, kHex.x, kHex.y}, tiles);
    StackTerrainTiles(tiles);
    return tiles;
  }

  // Of the hex, from the bottom up.
  static std::vector<Color> Looks() {
    std::vector<Color> looks;
    for (const TerrainTile& tile : Tiles()) looks.push_back(*ReadImagePixel(tile.art, 0, 0));
    return looks;
  }

  TempGameFolder folder;

 private:
  HeadlessGui gui_{480, 360};
};

// The dates come in pairs, the last day of one season and the first of the next, so bare woods run
// from 8 November to 7 April.
TEST_F(Terrain, WoodsTurnWithTheSeasons) {
  const struct {
    int month, day;
    WoodsSeason season;
  } kCases[] = {{4, 7, kWoodsBare},    {4, 8, kWoodsSpring},  {5, 21, kWoodsSpring}, {5, 22, kWoodsSummer},
                {9, 21, kWoodsSummer}, {9, 22, kWoodsAutumn}, {11, 7, kWoodsAutumn}, {11, 8, kWoodsBare}};
  for (const auto& [month, day, season] : kCases) {
    SetDate(1942, month, day);
    EXPECT_EQ(WoodsSeasonVariant(), season) << month << "/" << day;
  }
}

TEST_F(Terrain, RiverFreezesWhereMenCrossForNothing) {
  // Crossing on foot costs 1 throughout except on a minor river at ice 5, and that zero is what
  // parts frozen at 5 from partly frozen at 4. The major river has no zero here and still counts
  // as frozen at ice 10.
  for (auto& costs : gWeather.riverCost[0][kMoveClassFoot]) costs.fill(1);
  gWeather.riverCost[0][kMoveClassFoot][kCrossingMinorRiver][5] = 0;
  const auto variant = [](int river, std::uint8_t ice) {
    gHexes[kHex].ice[0] = ice;
    return TileVariants().River(gHexes[kHex], 0, river);
  };
  EXPECT_EQ(variant(kCrossingMinorRiver, 2), kRiverOpen);
  EXPECT_EQ(variant(kCrossingMinorRiver, 4), kRiverPartlyFrozen);
  EXPECT_EQ(variant(kCrossingMinorRiver, 5), kRiverFrozen);
  EXPECT_EQ(variant(kCrossingImpassable, 1), kRiverPartlyFrozen);
  EXPECT_EQ(variant(kCrossingMajorRiver, 9), kRiverPartlyFrozen);
  EXPECT_EQ(variant(kCrossingMajorRiver, 10), kRiverFrozen);
}

TEST_F(Terrain, LoadsOnlyTheVariantsInUse) {
  AddSheet("WOODS/WOODS", kWoods);
  // 15 May falls in spring, so the spring woods get art while the summer ones stay at 0, the value
  // for art that is not loaded.
  SetDate(1942, 5, 15);
  gHexes[kHex].terrain = kTerrainWoods;
  gHexArt[kHex].terrCurArtIdx = 1;
  ReloadTerrainArt();
  EXPECT_GT(TerrainTileArt(kTerrainWoods, kWoodsSpring, 1), 0);
  EXPECT_EQ(TerrainTileArt(kTerrainWoods, kWoodsSummer, 1), 0);
  EXPECT_THAT(Looks(), ElementsAre(Look(kClear), Look(kWoods, kWoodsSpring)));

  // In the air display the spring art is dropped and the woods fall back to variant 0, although
  // the date is unchanged.
  const ScopedValue noGround(gWeatherDisplay, WeatherDisplay::Air);
  SwitchTerrainArtSet(gWeatherDisplay);
  EXPECT_EQ(TerrainTileArt(kTerrainWoods, kWoodsSpring, 1), 0);
  EXPECT_THAT(Looks(), ElementsAre(Look(kClear), Look(kWoods)));

  LoadAllTileArt();
  EXPECT_GT(TerrainTileArt(kTerrainWoods, kWoodsSnow, 1), 0);
}

TEST_F(Terrain, TilesAreStackedByKindAndPass) {
  AddSheet("COAST/COAST0", kCoast);
  AddSheet("ROUGH/ROUGH", kRough);
  AddSheet("ROAD/POOR/POOR", kRoad);
  AddSheet("TOWN/TOWN", kTown);
  AddSheet("RIVER/MAJOR/MR0", kRiver);
  AddSheet("RAIL/RAIL0", kRail);
  const CityId town = AddCity("Orsha", kHex, kSideAxis);
  hexData_s& hex = gHexes[kHex];
  hex.terrain = kTerrainRough;
  hex.roadSystem = kRoadPoor;
  hex.majorRiver = hex.minorRiver = hex.rail[kSideNeutral] = 1;
  hexArt_s& art = gHexArt[kHex];
  art.terrCurArtIdx = art.roadArtIdx = art.townArtIdx = art.coastArtIdx[0] = art.riverArtIdx[0] = art.railArtIdx[0] = 1;
  art.customArtIdx = 1000;
  EXPECT_THAT(Looks(), ElementsAre(Look(kClear), Look(kCoast), Look(kRough), Look(kRoad), Look(kTown), Look(kRiver),
                                   Look(kRail)));
  EXPECT_EQ(Tiles()[1].worldX, 550);

  // With the same order number, the town and the rough ground yield a single tile: the town stays,
  // the rough goes, and the road now lies above the town.
  gTileDrawOrder[kTownTileEntry] = 10;
  gTileDrawOrder[kTerrainRough] = 10;
  EXPECT_THAT(Looks(), ElementsAre(Look(kClear), Look(kCoast), Look(kTown), Look(kRoad), Look(kRiver), Look(kRail)));

  gCities[town].pop = -1;
  HexGridSetZoom(gMapGrid, kZoomFarthest);
  EXPECT_THAT(Looks(), ElementsAre(Look(kClear), Look(kCoast), Look(kRiver)));
}

TEST_F(Terrain, OwnRailsShowTheirLoadOrDamage) {
  AddSheet("RAIL/RAIL0", kRail);
  AddSheet("DRAIL/DRAIL0", kDoubleRail);
  gHexes[kHex].rail[kSideAxis] = 1;
  gHexArt[kHex].railArtIdx[0] = 1;
  const ScopedValue logistics(gShowLogisticsInfo, true);
  // The rail is the topmost tile here, so the last look is the rail's. Its variant follows the
  // load: 0 gives 1, 3,999 gives 2 and 4,000 already 3.
  const auto lookAt = [](std::uint16_t load) {
    gRailUsage[kHex] = load;
    return Looks().back();
  };
  EXPECT_EQ(lookAt(0), Look(kRail, 1));
  EXPECT_EQ(lookAt(3'999), Look(kRail, 2));
  EXPECT_EQ(lookAt(4'000), Look(kRail, 3));
  EXPECT_EQ(lookAt(24'000), Look(kRail, 5));

  // Once both ends of the line are usable, DrawTerrainMap fills in the double rail index, so it
  // has to run before the next look. The same load of 24,000 is then variant 3 instead of 5.
  gHexes[kHex].railUsable = gHexes(11, 10).railUsable = 1;
  DrawTerrainMap();
  EXPECT_EQ(gHexArt[kHex].dblRailArtIdx[0], 1);
  EXPECT_EQ(lookAt(24'000), Look(kDoubleRail, 3));

  // Damage ends the colouring by load, even at 24,000. With gShowRailDamage on it shows as variant
  // 5, but not to the Soviet side, as the rail is the Axis's.
  gHexes[kHex].railDamage = 1;
  EXPECT_EQ(lookAt(24'000), Look(kDoubleRail, 0));
  const ScopedValue damage(gShowRailDamage, true);
  EXPECT_EQ(lookAt(0), Look(kDoubleRail, 5));
  gGame.side = kSideSoviet;
  EXPECT_EQ(lookAt(0), Look(kDoubleRail, 0));
}

// The coast tile lies on hex (11, 10), at (550, 500) in the world, across the seams of the painted squares.
TEST_F(Terrain, TileIsDrawnWholeAtEveryZoomAndFollowsChanges) {
  AddSheet("COAST/COAST0", kCoast);
  gHexArt[kHex].coastArtIdx[0] = 1;
  const struct {
    int zoom;
    Rect covered;
  } kCases[] = {{kZoomFarthest, Rect::FromSize(37, 40, 14, 14)},
                {kZoomFar, Rect::FromSize(76, 77, 29, 29)},
                {kZoomMedium, Rect::FromSize(150, 155, 58, 58)},
                {kZoomNear, Rect::FromSize(188, 195, 72, 72)},
                {kZoomNearest, Rect::FromSize(224, 233, 86, 86)}};
  for (const auto& [zoom, covered] : kCases) {
    HexGridSetZoom(gMapGrid, zoom);
    HexGridSetScroll(gMapGrid, 301, 300);
    DrawTerrainMap();
    // The count inside proves that the tile has no gaps; the same count in the rectangle grown by
    // 2 pixels proves that nothing spills over its edges.
    EXPECT_EQ(CountScreenPixels(covered, Look(kCoast)), covered.Width() * covered.Height()) << zoom;
    EXPECT_EQ(CountScreenPixels(covered.Grown(2, 2), Look(kCoast)), covered.Width() * covered.Height()) << zoom;
  }

  gHexArt[kHex].coastArtIdx[0] = 0;
  InvalidateTerrainBatches();
  DrawTerrainMap();
  EXPECT_EQ(CountScreenPixels(ScreenRect(), Look(kCoast)), 0);
}

TEST_F(Terrain, DrawOrderFileNeedsNineteenRows) {
  const auto orderOf = [&](const std::string& start, int rows) {
    std::string text = start;
    for (int row = 0; row < rows; ++row) text += " 7 ,name\r\n";
    folder.Write("dat/art/Tiles/tileDrawOrder.txt", text);
    gTileDrawOrder = {};
    gTileDrawOrderLoaded = false;
    EnsureTileDrawOrder();
    return gTileDrawOrder;
  };
  // The first line does not count as a row, so the 18 after it fall one short and the default
  // order stands.
  EXPECT_EQ(orderOf("pass,art\n", 18), kDefaultTileDrawOrder);
  EXPECT_EQ(orderOf("pass,art\n", 19)[kTownTileEntry], 7);
  EXPECT_EQ(gTileDrawOrder[kRoadTileEntry], 0);
  // The first line is skipped even when it is numeric, and so are the line without a comma and the
  // blank one. Then "word" reads as 0, -1 as itself, and the rows of 7 follow.
  orderOf(
      "\xEF\xBB\xBF"
      "9,9\n5\n\nword,x\n-1,x\n",
      30);
  EXPECT_THAT(std::span(gTileDrawOrder.items, 3), ElementsAre(0, -1, 7));
}

TEST_F(Terrain, JumpMapShowsOnlyKnownUnits) {
  // One pixel covers two hexes each way: hex (100, 50) is looked up at x 55 and y ScreenHeight() -
  // 157.
  const auto dotAt = [](Hex hex) { return ScreenPixel(5 + hex.x / 2, ScreenHeight() - 182 + hex.y / 2); };
  for (const Side side : kPlayingSides) gGame.options[side].fogOfWar = 1;
  AddDivision(kSideAxis, {100, 50});
  gUnits[AddDivision(kSideAxis, {110, 50})].delay = 1;
  gUnits[AddDivision(kSideSoviet, {120, 50})].detect = 1;
  gUnits[AddDivision(kSideSoviet, {130, 50})].detect = 0;
  DrawJumpMap();
  EXPECT_EQ(dotAt({100, 50}), 0xFF303030);
  EXPECT_EQ(dotAt({120, 50}), 0xFFEE0000);
  EXPECT_EQ(dotAt({110, 50}), dotAt({200, 200}));
  EXPECT_EQ(dotAt({130, 50}), dotAt({200, 200}));
}

// The rectangle takes the south-east corner's column but stops above its row.
TEST_F(Terrain, RandomTilesFillTheRectangleUpToTheRowOfItsSouthEastCorner) {
  // With first and last both 1, the random choice has one possible result.
  const ScopedValue choice(
      gTileRandomizer, {.terrain = kTerrainClear, .first = 1, .last = 1, .northWest = {9, 9}, .southEast = {11, 11}});
  for (int x = 8; x <= 12; ++x) {
    for (int y = 8; y <= 12; ++y) {
      gHexes(x, y).terrain = kTerrainClear;
      // The fixture gave (10, 10) index 1, so without this reset that hex would pass even if it
      // were never filled.
      gHexArt(x, y).baseCurArtIdx = 0;
    }
  }
  AssignRandomTileArt();
  for (int x = 8; x <= 12; ++x) {
    for (int y = 8; y <= 12; ++y) {
      const bool inside = x >= 9 && x <= 11 && y >= 9 && y < 11;
      EXPECT_EQ(gHexArt(x, y).baseCurArtIdx, inside ? 1 : 0) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace qv
