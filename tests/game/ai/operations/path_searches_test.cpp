#include "game/ai/operations/path_searches.h"

#include <algorithm>

#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_kinds.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

bool Contains(const HexPath& path, Hex hex) { return std::find(path.begin(), path.end(), hex) != path.end(); }

class AIPathSearchesTest : public GameTest {
 protected:
  AIPathSearchesTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
    gAIMarkGrid.clear();
  }
};

TEST_F(AIPathSearchesTest, EqualHexesGiveNoRouteAndOffTheMapNoPath) {
  HexPath path{{1, 1}};
  EXPECT_EQ(FindSafeLandPath({110, 120}, {110, 120}, &path), 0);
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(FindPathAvoidingEnemyStrength({110, 120}, {110, 120}, &path), 0);
  EXPECT_EQ(FindFrontLinePath({110, 120}, {110, 120}, &path, 500), 0);
  EXPECT_EQ(FindSafeLandPath({110, 120}, {0, 120}, &path), kNoPath);
  EXPECT_EQ(FindPathAvoidingEnemyStrength({0, 120}, {110, 120}, &path), kNoPath);
}

TEST_F(AIPathSearchesTest, ASafeRouteOnHomeGroundPaysTwentyFiveAHex) {
  // Clear ground costs 1, so three hexes of home ground (78) fit in the budget of 99 and four do not.
  HexPath path;
  EXPECT_EQ(FindSafeLandPath({110, 120}, {113, 120}, &path), 3);
  EXPECT_EQ(path.front(), (Hex{113, 120}));
  EXPECT_EQ(FindSafeLandPath({110, 120}, {114, 120}, &path), kNoPath);
  // Ground that the side holds but is not its home costs 6 a hex: sixteen hexes fit, seventeen do not.
  AddLand({100, 110}, {140, 140}, kSideSoviet);
  for (int x = 100; x < 140; ++x) {
    for (int y = 110; y < 140; ++y) gHexControl[Hex{x, y}].controller = kSideAxis;
  }
  EXPECT_EQ(FindSafeLandPath({110, 120}, {126, 120}, &path), 16);
  EXPECT_EQ(FindSafeLandPath({110, 120}, {127, 120}, &path), kNoPath);
}

TEST_F(AIPathSearchesTest, ASafeRouteNeverCrossesWaterAndStartsFromClearMarks) {
  AddLand({100, 110}, {140, 140}, kSideSoviet);
  AddSea({115, 110}, {116, 140});
  gAIMarkGrid(130, 130) = 5;
  EXPECT_EQ(FindSafeLandPath({110, 120}, {120, 120}, nullptr), kNoPath);
  EXPECT_EQ(gAIMarkGrid(130, 130), 0);
}

TEST_F(AIPathSearchesTest, ASafeRouteMarksTheEnemyNearTheHexesItWeighs) {
  AddLand({100, 110}, {140, 140}, kSideSoviet);
  AddDivision(kSideSoviet, {115, 122});
  gSupplyTrace(115, 122) = 2000;
  HexPath path;
  ASSERT_EQ(FindSafeLandPath({110, 120}, {120, 120}, &path), 10);
  // The route keeps two rows from the enemy; the hexes that the read-back weighs there, and the enemy's ground
  // around them, are marked. Far from the enemy nothing is.
  EXPECT_FALSE(Contains(path, {115, 121}));
  EXPECT_EQ(gAIMarkGrid(115, 120), 78);
  EXPECT_EQ(gAIMarkGrid(115, 119), 78);
  EXPECT_EQ(gAIMarkGrid(111, 120), 0);
}

TEST_F(AIPathSearchesTest, TheRouteAroundEnemyStrengthKeepsAwayFromItsUnits) {
  AddLand({111, 119}, {114, 122}, kSideSoviet);
  const UnitId enemy = AddDivision(kSideSoviet, {112, 120});
  EXPECT_EQ(HexSideUnitSizeSum({112, 120}, kSideSoviet), UnitSizeValue(enemy));
  HexPath path;
  ASSERT_GT(FindPathAvoidingEnemyStrength({108, 120}, {116, 120}, &path), 8);
  for (Hex hex : {Hex{111, 120}, Hex{112, 120}, Hex{113, 120}}) EXPECT_FALSE(Contains(path, hex));
}

TEST_F(AIPathSearchesTest, TheRouteAroundEnemyStrengthGoesFarToStayOffNeutralGround) {
  // A neutral wall with one gap at its end: a hex of it costs more than the long way round.
  for (int y = 110; y < 139; ++y) gHexControl[Hex{112, y}].controller = kSideNeutral;
  HexPath path;
  ASSERT_GT(FindPathAvoidingEnemyStrength({110, 120}, {115, 120}, &path), 30);
  EXPECT_TRUE(Contains(path, {112, 139}));
}

TEST_F(AIPathSearchesTest, AFrontLineRouteGoesThroughTheEnemyAndBecomesThePathList) {
  AddLand({112, 110}, {140, 140}, kSideSoviet);
  HexPath path;
  const int length = FindFrontLinePath({111, 120}, {120, 120}, &path, 9990);
  ASSERT_EQ(length, 9);
  EXPECT_EQ(static_cast<int>(PathItems().size()), 9);
  EXPECT_EQ(PathItems()[0], (Hex{120, 120}));
  // Clear ground costs 1, and each empty enemy hex keeps that: a third plus one behind the line, as it is at it.
  EXPECT_EQ(gSearchGrid.Budget({111, 120}) - gSearchGrid.Budget({120, 120}), 9);
}

TEST_F(AIPathSearchesTest, AFrontLineRouteGivesUpAtTheBudgetBarFive) {
  AddLand({112, 110}, {140, 140}, kSideSoviet);
  EXPECT_EQ(FindFrontLinePath({111, 120}, {112, 120}, nullptr, 5), 0);
  EXPECT_EQ(FindFrontLinePath({111, 120}, {114, 120}, nullptr, 8), 0);
  EXPECT_EQ(FindFrontLinePath({111, 120}, {114, 120}, nullptr, 9), 3);
}

TEST_F(AIPathSearchesTest, OwnFrontPointsAreCheaperThanTheRestOfOwnGround) {
  HexPath path;
  // Own ground costs 99 a hex, a hex of the front-point list 12.
  EXPECT_EQ(FindFrontLinePath({110, 120}, {112, 120}, &path, 110), kNoPath);
  gFrontPointCount = 3;
  gAITargetGrid(111, 120) = 1;
  gAITargetGrid(112, 120) = 2;
  EXPECT_EQ(FindFrontLinePath({110, 120}, {112, 120}, &path, 110), 2);
  gFrontPointCount = 0;
  gAITargetGrid.clear();
}

}  // namespace
}  // namespace qv
