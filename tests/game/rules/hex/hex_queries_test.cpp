/*
 * Checks the questions asked about a hex: its neighbours, whether it is in play, its sea zone and
 * weather, its linked crossing and what fog hides. Small painted patches put the cases right at a
 * border or limit. Crossings are more than plain reading: a query from the first end also copies
 * the sea zone of the far end, so the order of calls in those tests matters.
 */
#include "game/rules/hex/hex_queries.h"

#include "engine/scoped_value.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/linked_crossings.h"
#include "game/rules/hex/map_areas.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using HexQueriesTest = GameTest;

TEST(HexsidesTest, AgreeWithTheGridOnEvenAndOddRows) {
  // Even and odd rows are shifted against each other, so both are tried; row -1 adds a negative
  // odd number, whose remainder by 2 is -1 in C++.
  for (const Hex hex : {Hex{7, 4}, Hex{7, 5}, Hex{0, -1}}) {
    for (const Hexside& edge : Hexsides(hex)) {
      EXPECT_EQ(edge.to, HexNeighbor(hex, edge.direction));
      EXPECT_EQ(HexsideBetween(hex, edge.to).value().direction, edge.direction);
    }
    // The 5 by 5 block also holds the hex itself, which is no neighbour and must give no hexside.
    for (int x = hex.x - 2; x <= hex.x + 2; ++x) {
      for (int y = hex.y - 2; y <= hex.y + 2; ++y) {
        EXPECT_EQ(HexsideBetween(hex, {x, y}).has_value(), IsNeighbourHex(hex, {x, y}));
      }
    }
  }
}

TEST_F(HexQueriesTest, OnlyOwnedLandAndWaterInsideTheLimitsAreInPlay) {
  AddLand({0, 10}, {12, 10}, kSideAxis);
  AddSea({5, 11}, {5, 11});
  gHexControl(6, 10).owner = kSideNeutral;
  gHexes(7, 10).unusable = 1;
  gGame.mapLimits.east = 12;
  for (Hex hex : {Hex{1, 10}, Hex{11, 10}, Hex{5, 11}}) EXPECT_TRUE(IsHexOnMap(hex));
  // Column 12 is out because the limit itself is not in play, while column 11 is in. Neutral
  // ownership shuts out (6, 10) and the unusable mark (7, 10).
  for (Hex hex : {Hex{0, 10}, Hex{6, 10}, Hex{7, 10}, Hex{12, 10}, Hex{-1, 500}}) EXPECT_FALSE(IsHexOnMap(hex));
  const ScopedValue editing(gEditorActive, true);
  // The neutral hex counts while the editor is active; ScopedValue puts the flag back when the
  // test ends.
  EXPECT_TRUE(IsHexOnMap({6, 10}));
}

TEST_F(HexQueriesTest, HexesOffTheGridAreBlank) {
  gGame.mapLimits.west = 0;
  EXPECT_EQ(HexTerrain({-1, 5}), kTerrainNone);
  EXPECT_EQ(GetHexSeaZone({-1, 5}), kNoSeaZone);
  EXPECT_EQ(HexCityId({400, 5}), 0);
  EXPECT_FALSE(IsCoastalHex({0, 0}));
}

TEST_F(HexQueriesTest, CoastTakesTheFirstSeaClockwiseFromTheEast) {
  AddLand({48, 48}, {52, 52}, kSideAxis);
  AddSea({51, 50}, {51, 50}, kSeaZoneNone);
  EXPECT_TRUE(IsWaterHexWithSeaZone({51, 50}));
  EXPECT_FALSE(HasSeaAccess({50, 50}, false));

  // Both new seas touch (50, 50). South-east comes before west in clockwise order, so Azov wins;
  // the eastern sea comes first of all but has no zone and is passed over.
  AddSea({50, 51}, {50, 51}, kSeaZoneAzov);
  AddSea({49, 50}, {49, 50}, kSeaZoneBaltic);
  EXPECT_EQ(GetHexSeaZone({50, 50}), kSeaZoneAzov);
  EXPECT_EQ(GetHexSeaZone({48, 48}), kNoSeaZone);
  // Here the river stands on the sea's side of the hexside, in the next step on the land's side,
  // and either one closes it. With both zones shut off, access is gone.
  gHexes(50, 51).impassableRiver = 1 << kNorthWest;
  EXPECT_TRUE(HasSeaAccess({50, 50}, false));
  gHexes(50, 50).impassableRiver = 1 << kWest;
  EXPECT_FALSE(HasSeaAccess({50, 50}, false));
}

TEST_F(HexQueriesTest, WeatherZonesMeetAtTheirBorders) {
  // Weather is numbered one above its zone, so an expected value tells which zone answered: 2
  // means index 1.
  for (int zone = 0; zone < 4; ++zone) gGame.zoneWeather[zone] = zone + 1;
  gHexes(11, 320).terrain = kTerrainMountain;
  const std::pair<Hex, int> cases[] = {{{10, 321}, 1}, {{10, 320}, 2}, {{11, 320}, 3}, {{10, 240}, 2},
                                       {{90, 239}, 3}, {{90, 223}, 3}, {{90, 222}, 4}, {{89, 222}, 3}};
  for (const auto& [hex, weather] : cases) EXPECT_EQ(HexZoneWeather(hex), weather) << hex.x << "," << hex.y;
}

TEST_F(HexQueriesTest, SouthernClearGroundIsOpenUntilFortified) {
  AddLand({100, 300}, {100, 319}, kSideAxis);
  EXPECT_FALSE(IsSouthernClearOrDesertHex({100, 318}));
  EXPECT_TRUE(IsSouthernClearOrDesertHex({100, 319}));
  gHexControl(100, 319).fortPoints = 1;
  EXPECT_FALSE(IsSouthernClearOrDesertHex({100, 319}));
}

TEST_F(HexQueriesTest, LinkedCrossingNeedsEveryShore) {
  AddLand({72, 227}, {73, 228}, kSideAxis);
  gHexes(73, 226).seaZone = kSeaZoneAtlantic;
  // Asked from the second end, the crossing is found but no zone is copied; asked from the first
  // end, (73, 228) takes over the Atlantic.
  EXPECT_EQ(LinkedCrossingEnd({73, 226}, true), (Hex{73, 228}));
  EXPECT_EQ(gHexes(73, 228).seaZone, kSeaZoneNone);
  EXPECT_EQ(LinkedCrossingEnd({73, 228}, false), (Hex{73, 226}));
  EXPECT_EQ(gHexes(73, 228).seaZone, kSeaZoneAtlantic);
  // The land between the two ends counts as a shore too, and losing it closes the crossing.
  gHexControl(73, 227).controller = kSideSoviet;
  EXPECT_EQ(LinkedCrossingEnd({73, 228}, false), Hex{});
}

// A scenario is traced before it is first loaded, so a port at the first end of a crossing may have cached that it has
// no sea zone before the crossing gave it the zone of the far end.
TEST_F(HexQueriesTest, PortAtACrossingTakesTheZoneOfTheFarEndOverItsCache) {
  AddLand({142, 158}, {144, 165}, kSideAxis);
  AddSea({143, 159}, {143, 159}, kSeaZoneBaltic);
  // Plays the cached answer that would win if the crossing did not override it.
  gHexes(143, 164).coastSeaZone = kNoSeaZone;
  SetLinkedCrossingSeaZones();
  EXPECT_EQ(GetHexSeaZone({143, 164}), kSeaZoneBaltic);

  // The query from the first end is enough to refresh its zone, without another call to
  // SetLinkedCrossingSeaZones.
  gHexes(143, 159).seaZone = kSeaZoneAzov;
  EXPECT_EQ(LinkedCrossingEnd({143, 164}, false), (Hex{143, 159}));
  EXPECT_EQ(GetHexSeaZone({143, 164}), kSeaZoneAzov);
}

// Every hex of the grid, and a few beyond it, asked from both ends: each crossing is found from its own two ends and
// from no other hex, and leads to the end it is paired with.
TEST_F(HexQueriesTest, LinkedCrossingsAreFoundFromTheirEndsAlone) {
  struct Ends {
    Hex first, second;
  };
  constexpr Ends kPairs[] = {
      {{73, 228}, {73, 226}},   {{71, 208}, {68, 207}},   {{75, 158}, {72, 158}},   {{82, 176}, {84, 177}},
      {{73, 219}, {72, 218}},   {{100, 181}, {98, 179}},  {{101, 175}, {99, 175}},  {{103, 172}, {101, 171}},
      {{143, 164}, {143, 159}}, {{127, 161}, {128, 159}}, {{124, 163}, {121, 161}}, {{120, 167}, {118, 163}},
      {{297, 166}, {297, 168}}, {{230, 198}, {229, 198}},
  };
  // The far end that a search through the pairs finds, or (0, 0).
  const auto farEnd = [&kPairs](Hex hex, bool fromSecondEnd) {
    for (const Ends& ends : kPairs) {
      if (hex == (fromSecondEnd ? ends.second : ends.first)) return fromSecondEnd ? ends.first : ends.second;
    }
    return Hex{};
  };
  gGame.side = kSideAxis;
  // With all this land Axis and the Axis to move, no shore should fail, so the position of the hex
  // decides.
  AddLand({1, 0}, {kMapColumns - 1, kMapRows - 1}, kSideAxis);
  int crossings = 0;
  for (int x = -1; x <= kMapColumns; ++x) {
    for (int y = -1; y <= kMapRows; ++y) {
      const Hex hex{x, y};
      const Hex far = LinkedCrossingEnd(hex, false);
      ASSERT_EQ(far, farEnd(hex, false)) << x << "," << y;
      ASSERT_EQ(LinkedCrossingEnd(hex, true), farEnd(hex, true)) << x << "," << y << " from the second end";
      if (far != Hex{}) {
        ++crossings;
        EXPECT_EQ(LinkedCrossingEnd(far, true), hex) << x << "," << y;
        EXPECT_EQ(LinkedCrossingEnd(far, false), Hex{}) << "the second end starts none";
      }
      const Hex near = LinkedCrossingEnd(hex, true);
      if (near != Hex{}) {
        EXPECT_EQ(LinkedCrossingEnd(near, false), hex) << x << "," << y;
      }
    }
  }
  EXPECT_EQ(crossings, 14);
}

TEST_F(HexQueriesTest, FogHidesTheEnemyFromAHumanWhoAskedForIt) {
  AddLand({50, 50}, {50, 55}, kSideAxis);
  AddLand({51, 50}, {60, 55}, kSideSoviet);
  const UnitId own = AddDivision(kSideAxis, {50, 52});
  const UnitId enemy = AddDivision(kSideSoviet, {55, 52});
  EXPECT_FALSE(FogOfWarHides(enemy));
  EXPECT_FALSE(IsHexContentHidden({55, 52}));

  gGame.options[kSideAxis].fogOfWar = gGame.options[kSideSoviet].fogOfWar = 1;
  EXPECT_TRUE(FogOfWarHides(enemy));
  EXPECT_FALSE(FogOfWarHides(own));
  EXPECT_FALSE(IsHexContentHidden({51, 52}));
  // Detection 3 is where the contents begin to show; 2 still hides them.
  gUnits[enemy].detect = 2;
  EXPECT_TRUE(IsHexContentHidden({55, 52}));
  gUnits[enemy].detect = 3;
  EXPECT_FALSE(IsHexContentHidden({55, 52}));

  // With the Axis run by the computer, the view turns round to the Soviet side, and the same two
  // units swap roles.
  gGame.options[kSideAxis].computerRun = 1;
  EXPECT_TRUE(FogOfWarHides(own));
  EXPECT_FALSE(FogOfWarHides(enemy));
}

}  // namespace
}  // namespace qv
