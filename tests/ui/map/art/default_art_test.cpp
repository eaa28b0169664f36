/*
 * Loads the art from the real game folder and checks that the image tables are filled with
 * pictures of the expected sizes. The helpers go through counters, hex symbols and interface
 * images for one size or id list at a time, and the single test calls them after all loading is
 * done. It finishes by freeing the images and loading again without the folder, which must leave
 * the counter table empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "engine/files/game_folder.h"
#include "engine/gfx/images.h"
#include "game/data/sides.h"
#include "support/gui_driver.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/counter_frames.h"
#include "ui/map/art/interface_art.h"
#include "ui/map/terrain/tile_tables.h"

namespace qv {
namespace {

using testing::Each;
using testing::Gt;

void ExpectLoaded(std::span<const int> slots, int width) {
  for (const int slot : slots) EXPECT_EQ(ImageWidth(slot), width);
}

void ExpectCounters(CounterSize size, int width, int strokeWidth) {
  SCOPED_TRACE(size);
  const std::span<const int> row(gCounterArt[size]);
  const int cells[] = {28, 23, size == kCounter9 ? 8 : 25, 8, 3, 5, 12};
  for (int line = 0; line < 7; ++line) {
    ExpectLoaded(row.subspan(30 * line, cells[line]), width);
    EXPECT_EQ(row[30 * line + cells[line]], 0);
  }
  ExpectLoaded(row.subspan(kStatusFrames, 9), strokeWidth);
}

void ExpectHexSymbols(CounterSize size, int width) {
  SCOPED_TRACE(size);
  const HexSymbolArt& art = gHexSymbols;
  for (const std::span<const int> set : std::initializer_list<std::span<const int>>{
           art.battleSites[size], art.railStatus[size], art.movePoints[size], art.portCapacity[size],
           art.railyardCapacity[size], art.airGroups[size], art.flak[size], art.attacks[size], art.interdiction[size],
           art.fortLevels[size][kSideSoviet], art.airfields[size][3]}) {
    ExpectLoaded(set, width);
  }
  // These sets are checked only for being loaded, since the common width does not apply to this
  // check.
  EXPECT_THAT(art.prepFatigueDelay[size].items, Each(Gt(0)));
  EXPECT_THAT(art.ports[size].items, Each(Gt(0)));
  EXPECT_GT(art.onTrain[size], 0);
  EXPECT_GT(art.onShips[size], 0);
}

// The last cell of each run: one that does not fit its sheet is lost, with all that follow it.
void ExpectInterfaceCells() {
  for (const int id :
       {4163,  4003,  13035, 5319,  5409,  5421,  5034,  5084,   87171,   87014,   80280,  80300, 9014,  9019,  9024,
        9030,  9031,  9039,  9044,  9055,  49044, 49094, 12054,  12044,   12034,   12111,  19515, 19524, 19532, 19549,
        19575, 19712, 19732, 25045, 25085, 25375, 25775, 28057,  28157,   27357,   27757,  45127, 45327, 30105, 30125,
        30145, 30165, 30902, 30917, 30924, 30933, 88511, 88111,  88225,   88325,   88425,  89025, 89015, 89149, 89351,
        89509, 89075, 86918, 82917, 82973, 6121,  25093, 200415, 2000013, 2000122, 2000107}) {
    // Prints the id on failure, as the slot alone would not tell which sheet is short.
    EXPECT_GT(ImageSlotById(id), 0) << id;
  }
}

TEST(DefaultArt, FillsEveryTableAndCell) {
  const HeadlessGui gui;
  const std::string outerFolder = GameFolder();
  SetGameFolder(QUORVANE_GAME_FOLDER);
  LoadScrollerArt();
  LoadInterfaceArt();
  // The one custom sheet, which a scenario designer may set on a hex; its last ground's cell too.
  const int customMark = gCustomTileArt.Tile(5, 1);
  // The folder goes back before the last LoadInterfaceArt call, which must find no art to load.
  SetGameFolder(outerFolder);

  // The last number is the width of the status frames: 6 more than the counter, but only 4 more
  // for the smallest size.
  ExpectCounters(kCounter76, 76, 82);
  ExpectCounters(kCounter44, 44, 50);
  ExpectCounters(kCounter36, 36, 42);
  ExpectCounters(kCounter28, 28, 34);
  // The pictures of this size are 19 wide, not 18 as the constant's name suggests.
  ExpectCounters(kCounter18, 19, 25);
  ExpectCounters(kCounter9, 9, 13);
  ExpectHexSymbols(kCounter44, 60);
  ExpectHexSymbols(kCounter36, 50);
  ExpectHexSymbols(kCounter28, 40);
  ExpectHexSymbols(kCounter18, 20);
  ExpectLoaded(gHexSymbols.attacks[kCounter9], 10);
  ExpectLoaded(gHexSymbols.attacksPossible, 64);
  ExpectLoaded(gHexSymbols.depots[kCounter44], 60);
  ExpectLoaded(gHexSymbols.depots[kCounter9], 20);
  EXPECT_THAT(gDropShadowArt.items, Each(Gt(0)));
  for (const auto& looks : gHexSymbols.factories) EXPECT_THAT(looks.items, Each(Gt(0)));
  EXPECT_GT(gRailTileArt[5].LoadedTile(5, 1), 0);
  EXPECT_GT(customMark, 0);
  EXPECT_GT(gWeatherSymbolArt[kWeatherBlizzard], 0);
  EXPECT_GT(CounterFrameOf(CounterFrameKind::Shadow).right, 0);
  ExpectInterfaceCells();

  ScrollBarStyle bar;
  ApplyScrollerArt(bar, kSideSoviet, kScrollHorizontal);
  EXPECT_TRUE(IsGeometryValid(bar));

  // With no folder and no images, this empties the tables again.
  FreeImageTable();
  LoadInterfaceArt();
  EXPECT_THAT(gCounterArt[kCounter44].items, Each(0));
}

}  // namespace
}  // namespace qv
