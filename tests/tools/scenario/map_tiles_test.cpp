/*
 * Gathers the tile sheets that the loaded map's art indexes ask for, then decodes each one and
 * checks its size. The names go into a set first, so a sheet that many hexes share is decoded
 * once, and the game data can be cleared before the first image is opened.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/hex_grid.h"
#include "game/data/clear.h"
#include "game/data/hex_art.h"
#include "platform/texture.h"
#include "scenario/map/layers.h"
#include "scenario/map/load_map.h"

namespace qv {
namespace {

using Sheets = std::set<std::pair<std::string, int>>;

void AddSheetsOf(Hex hex, Sheets& sheets) {
  // Looked up by terrain number, so the order matters; at() throws for 17 or more.
  constexpr std::array kTerrains = {"NONE",   "CLEAR",  "WATER",  "ROUGH", "MOUNTAIN",  "SWAMP",
                                    "WOODS",  "FOREST", "CITY",   "URBAN", "HVY_URBAN", "TUNDRA",
                                    "BOCAGE", "SAND",   "DESERT", "FERRY", "IMPASSABLE"};
  // Index 0 asks for no sheet.
  const auto add = [&](const std::string& stem, int index) {
    if (index > 0) sheets.emplace(stem, index);
  };
  const hexArt_s& art = gHexArt[hex];
  const std::string terrain = kTerrains.at(gHexes[hex].terrain);
  add(IsMapLand(hex) ? "CLEAR/CLEAR" : "WATER/WATER", art.baseCurArtIdx);
  add(terrain + "/" + terrain, art.terrCurArtIdx);
  add("TOWN/TOWN", art.townArtIdx);
  // The road index has one bit for each direction: roads towards 0 and 2 give 1 + 4 = 5. That
  // sheet must exist in all three qualities.
  for (const char* road : {"ROAD/POOR/POOR", "ROAD/AVERAGE/AVERAGE", "ROAD/GOOD/GOOD"}) add(road, art.roadArtIdx);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    const std::string side = std::to_string(direction);
    add("COAST/COAST" + side, art.coastArtIdx[direction]);
    add("BORDER/BORDER" + side, art.borderArtIdx[direction]);
    add("RAIL/RAIL" + side, art.railArtIdx[direction]);
    add("DRAIL/DRAIL" + side, art.dblRailArtIdx[direction]);
    for (const char* river : {"RIVER/MINOR/R", "RIVER/MAJOR/MR", "RIVER/IMPASS/IR"})
      add(river + side, art.riverArtIdx[direction]);
  }
}

TEST(MapTilesTest, EverySheetThatTheMapAsksForIsDrawn) {
  ClearGameData();
  Content content(QUORVANE_CONTENT);
  LoadMap(content);
  Sheets sheets;
  ForEachMapHex([&](Hex hex) { AddSheetsOf(hex, sheets); });
  ClearGameData();

  ASSERT_THAT(sheets, testing::Not(testing::IsEmpty()));
  for (const auto& [stem, index] : sheets) {
    // Pads the index to three digits: 7 becomes "1007", then "007". This works for indexes below
    // 1000.
    const std::string name = stem + "_" + std::to_string(1000 + index).substr(1) + ".tga";
    const platform::DecodedImage sheet = platform::DecodeImageFile(QUORVANE_GAME_FOLDER "/dat/art/Tiles/" + name);
    ASSERT_TRUE(sheet.texture) << name;
    EXPECT_EQ(sheet.texture->Width(), 6 * 72) << name;
    EXPECT_EQ(sheet.texture->Height(), 72) << name;
  }
}

}  // namespace
}  // namespace qv
