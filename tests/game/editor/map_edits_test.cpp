#include "game/editor/map_edits.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/hex_art.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/editor/location_records.h"
#include "game/editor/map_region_edits.h"
#include "game/editor/map_text_edits.h"
#include "game/editor/tile_replacement.h"
#include "game/orders/hex_brushes.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr int kEast = 0;
constexpr int kWest = 3;
constexpr unsigned char kEastBit = 1 << kEast;
constexpr unsigned char kWestBit = 1 << kWest;

class MapEdits : public GameTest {};

// A river class on a hexside is kept on both banks: a click adds it to the clicked hex and takes any other class off
// the side on both hexes; a click where either bank has it takes it off both.
TEST_F(MapEdits, ARiverReplacesAnotherClassOnTheSameHexsideAndComesOffBothBanks) {
  const Hex hex{50, 50};
  const Hex east{51, 50};
  gHexes[east].majorRiver = kWestBit;

  ToggleHexsideRiver(hex, kEast, RiverClass::Minor);
  EXPECT_EQ(gHexes[hex].minorRiver, kEastBit);
  EXPECT_EQ(gHexes[east].minorRiver, 0);  // the neighbour is not marked
  EXPECT_EQ(gHexes[east].majorRiver, 0);
  EXPECT_EQ(gHexes[hex].edited, 1);
  EXPECT_EQ(gHexes[east].edited, 1);

  gHexes[east].minorRiver = kWestBit;
  ToggleHexsideRiver(hex, kEast, RiverClass::Minor);
  EXPECT_EQ(gHexes[hex].minorRiver, 0);
  EXPECT_EQ(gHexes[east].minorRiver, 0);
}

TEST_F(MapEdits, AHexsideAtTheEdgeOfTheGridIsOnlyMarked) {
  const Hex edge{kMapColumns - 1, 40};
  ToggleHexsideRiver(edge, kEast, RiverClass::Impassable);
  EXPECT_EQ(gHexes[edge].impassableRiver, 0);
  EXPECT_EQ(gHexes[edge].edited, 1);
}

TEST_F(MapEdits, RailsAreToggledInTheAxisMaskWhileItHasAnyElseInTheirOwnOrTheHomeSides) {
  const Hex hex{60, 60};
  gHexes[hex].rail[kSideAxis] = kWestBit;
  gHexes[hex].rail[kSideSoviet] = kEastBit;
  ToggleHexRail(hex, kEast);  // the Soviet rail on that side stays, the Axis mask gets one
  EXPECT_EQ(gHexes[hex].rail[kSideAxis], kWestBit | kEastBit);
  EXPECT_EQ(gHexes[hex].rail[kSideSoviet], kEastBit);

  const Hex other{61, 61};
  gHexes[other].rail[kSideNeutral] = kEastBit;
  ToggleHexRail(other, kEast);
  EXPECT_EQ(gHexes[other].rail[kSideNeutral], 0);
  gHexControl[other].owner = kSideSoviet;
  ToggleHexRail(other, kWest);
  EXPECT_EQ(gHexes[other].rail[kSideSoviet], kWestBit);
  gHexControl[other].owner = 5;  // anything but the two sides lays a neutral rail
  ToggleHexRail(other, kEast);
  EXPECT_EQ(gHexes[other].rail[kSideNeutral], kEastBit);
  EXPECT_EQ(gHexes[other].edited, 1);
}

TEST_F(MapEdits, HexesWithANationTakeItsRoadSystem) {
  gNations[3].roadSystem = 2;
  gHexes(10, 10).nation = 3;
  gHexes(10, 11).roadSystem = 1;
  CopyRoadsFromNations();
  EXPECT_EQ(gHexes(10, 10).roadSystem, 2);
  EXPECT_EQ(gHexes(10, 11).roadSystem, 1);
}

// The coast keeps the sea zone that it last found in a cache of each hex: painting a sea or turning it into land must
// not leave the sea or its shore with the old zone.
TEST_F(MapEdits, EditedSeaIsNotAnsweredFromTheCoastsCache) {
  AddLand({40, 40}, {44, 44}, kSideAxis);
  const Hex sea{43, 42};
  const Hex shore{42, 42};
  AddSea(sea, sea, kSeaZoneAzov);
  ASSERT_EQ(GetHexSeaZone(sea), kSeaZoneAzov);
  ASSERT_EQ(GetHexSeaZone(shore), kSeaZoneAzov);

  PaintHexSeaZone(sea, kSeaZoneBlackSea);
  EXPECT_EQ(GetHexSeaZone(sea), kSeaZoneBlackSea);
  EXPECT_EQ(GetHexSeaZone(shore), kSeaZoneBlackSea);

  PaintHexSeaZone(sea, kSeaZoneNone);
  ChangeHexTerrain(sea, kTerrainClear);
  EXPECT_EQ(GetHexSeaZone(sea), kNoSeaZone);
  EXPECT_EQ(GetHexSeaZone(shore), kNoSeaZone);
  ChangeHexTerrain(sea, kTerrainWater);
  PaintHexSeaZone(sea, kSeaZoneAzov);
  EXPECT_EQ(GetHexSeaZone(shore), kSeaZoneAzov);
}

// A town moved onto the sea takes its terrain there, and the shore no longer finds that sea.
TEST_F(MapEdits, ATownMovedOntoTheSeaTakesItFromItsShore) {
  AddLand({40, 40}, {44, 44}, kSideAxis);
  const Hex sea{43, 42};
  const Hex shore{42, 42};
  AddSea(sea, sea, kSeaZoneAzov);
  const CityId town = AddCity("Town", {41, 41}, kSideAxis);
  gHexes(41, 41).terrain = kTerrainCity;
  ASSERT_EQ(GetHexSeaZone(shore), kSeaZoneAzov);

  ASSERT_EQ(MoveLocation(town, sea.x, sea.y), LocationMove::Moved);
  EXPECT_EQ(HexTerrain(sea), kTerrainCity);
  EXPECT_EQ(HexTerrain({41, 41}), kTerrainClear);
  EXPECT_EQ(GetHexSeaZone(shore), kNoSeaZone);
}

// Sea control keeps a list of the sea and ferry hexes: one painted in the editor after that list was made is held by
// whoever commands the sea above it, like any other.
TEST_F(MapEdits, PaintedSeaComesUnderTheSeaControlOfTheSideAboveIt) {
  AddLand({40, 40}, {44, 44}, kSideAxis);
  const Hex sea{42, 42};
  UpdateSeaControl(kSideAxis);

  ChangeHexTerrain(sea, kTerrainWater);
  gHexes[sea].interdiction[kSideSoviet] = 20;
  UpdateSeaControl(kSideAxis);

  EXPECT_EQ(HexController(sea), kSideSoviet);
  EXPECT_EQ(HexOwner(sea), kSideNone);
}

// --- Regions ---

class MapRegionEdits : public GameTest {
 protected:
  MapRegionEdits() {
    gMapRegions.assign(8, mapRegion_s{});
    for (int region = 1; region < 8; ++region) gMapRegions[region].name = "R" + std::to_string(region);
  }
  static void Place(Hex hex, RegionId region) { gHexes[hex].region = static_cast<std::int16_t>(region); }
};

TEST_F(MapRegionEdits, InsertingAndDeletingKeepEveryHexInItsRegion) {
  Place({10, 10}, 4);
  Place({11, 10}, 5);
  Place({0, 0}, 6);  // the first row and column are renumbered too

  InsertMapRegion(5);
  EXPECT_EQ(gMapRegions.size(), 9);
  EXPECT_EQ(gMapRegions[6].name, "R5");
  EXPECT_EQ(gHexes(10, 10).region, 4);
  EXPECT_EQ(gHexes(11, 10).region, 6);
  EXPECT_EQ(gHexes(0, 0).region, 7);

  DeleteMapRegion(6);  // R5 goes, and its hexes with it
  EXPECT_EQ(gMapRegions[6].name, "R6");
  EXPECT_EQ(gHexes(11, 10).region, 0);
  EXPECT_EQ(gHexes(0, 0).region, 6);
  EXPECT_EQ(gHexes(10, 10).region, 4);
}

TEST_F(MapRegionEdits, AMovedRegionTakesItsHexesAndLeavesAnEmptySlot) {
  GrowMapRegionList(12);
  Place({20, 20}, 7);
  MoveMapRegion(7, 12);
  EXPECT_EQ(gMapRegions[12].name, "R7");
  EXPECT_EQ(gMapRegions[7].name, "");
  EXPECT_EQ(gHexes(20, 20).region, 12);
  EXPECT_EQ(gMapRegions.size(), 13);
}

TEST_F(MapRegionEdits, ClearingTheLandKeepsTheWaterAndMovesTheCentre) {
  AddSea({30, 30}, {31, 30});
  Place({30, 30}, 2);
  Place({31, 30}, 2);
  Place({40, 40}, 2);
  Place({40, 0}, 2);  // row 0 is neither counted nor cleared
  const RegionHexCounts before = CountMapRegionHexes(2);
  EXPECT_EQ(before.land, 1);
  EXPECT_EQ(before.water, 2);

  ClearMapRegionHexes(2, /*water=*/false);
  EXPECT_EQ(gHexes(40, 40).region, 0);
  EXPECT_EQ(gHexes(40, 0).region, 2);
  EXPECT_EQ(gHexes(30, 30).region, 2);
  EXPECT_EQ(gMapRegions[2].centerX, 30);  // (30 + 31) / 2
  EXPECT_EQ(gMapRegions[2].centerY, 30);
}

TEST_F(MapRegionEdits, AnEmptyListBecomesOneEmptyRegion) {
  gMapRegions.clear();
  EnsureMapRegionList();
  EXPECT_EQ(gMapRegions.size(), 2);
}

// --- Map texts ---

class MapTextEdits : public GameTest {
 protected:
  MapTextEdits() {
    gMapTexts.assign(11, mapText_s{});
    gMapTexts[5].mtProfile = 3;
    gMapTexts[9].mtProfile = 3;
    gMapTexts[0].mtProfile = 3;  // the placeholder never counts
  }
};

TEST_F(MapTextEdits, TheSearchForTheNextTextOfAStyleGoesRound) {
  EXPECT_EQ(CountMapTextsOfProfile(3), 2);
  EXPECT_EQ(NextMapTextOfProfile(9), 5);
  EXPECT_EQ(PrevMapTextOfProfile(5), 9);
  EXPECT_EQ(NextMapTextOfProfile(5), 9);
  gMapTexts[9].mtProfile = 4;
  EXPECT_EQ(NextMapTextOfProfile(5), std::nullopt);
  EXPECT_EQ(CountMapTextsOfProfile(0), 0);
}

TEST_F(MapTextEdits, ANewTextAndANewStyleStartAsTheEditorSetsThem) {
  const int index = AppendMapText({44, 55});
  EXPECT_EQ(index, 11);
  EXPECT_EQ(gMapTexts[index].mtProfile, 1);
  EXPECT_EQ(gMapTexts[index].mtHX, 44);

  gMapTextProfiles[6].font[3] = 9;
  StartMapTextProfile(6, 42);
  const mapTextProfile_s& profile = gMapTextProfiles[6];
  EXPECT_EQ(profile.id, 6);
  for (const int level : {1, 2, 4, 5, 6}) {
    EXPECT_EQ(profile.font[level], 42);
    EXPECT_EQ(profile.color[level], 0xFF000000u);
  }
  EXPECT_EQ(profile.font[3], 9);  // the levels without labels keep theirs
  EXPECT_EQ(profile.outlineColor, 0x66F0F0F0u);
}

// --- Tile replacement ---

TEST_F(MapEdits, DoubleTrackRailTilesAreReplacedOnlyOnDoubleTrackAndNeverOnNeutralRails) {
  const Hex single{70, 70};
  const Hex dual{71, 70};
  const Hex neutral{72, 70};
  for (const Hex hex : {single, dual, neutral}) gHexArt[hex].railArtIdx[kEast] = 4;
  gHexes[single].rail[kSideAxis] = kEastBit;
  gHexes[dual].rail[kSideSoviet] = kEastBit;
  gHexes[dual].railUsable = 1;
  gHexes[neutral].rail[kSideNeutral] = kEastBit;
  gHexes[neutral].railUsable = 1;

  EXPECT_EQ(ReplaceRailArt(/*doubleTrack=*/true, kEast, 4, 7), 1);
  EXPECT_EQ(gHexArt[dual].railArtIdx[kEast], 7);
  EXPECT_EQ(gHexArt[single].railArtIdx[kEast], 4);
  EXPECT_EQ(gHexArt[neutral].railArtIdx[kEast], 4);
}

TEST_F(MapEdits, TerrainTilesAreReplacedOnlyOnTheSameTerrain) {
  gHexes(80, 80).terrain = kTerrainWoods;
  gHexes(81, 80).terrain = kTerrainForest;
  gHexArt(80, 80).terrCurArtIdx = 2;
  gHexArt(81, 80).terrCurArtIdx = 2;
  EXPECT_EQ(ReplaceTerrainArt(kTerrainWoods, 2, 3), 1);
  EXPECT_EQ(gHexArt(80, 80).terrCurArtIdx, 3);
  EXPECT_EQ(gHexArt(81, 80).terrCurArtIdx, 2);
}

}  // namespace
}  // namespace qv
