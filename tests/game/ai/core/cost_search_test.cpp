#include "game/ai/core/cost_search.h"

#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIPathCostSearchTest : public GameTest {
 protected:
  AIPathCostSearchTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
    gAIMarkGrid.clear();
  }
};

TEST_F(AIPathCostSearchTest, TheShortRouteCountsOneAHexFromTheTargetBack) {
  HexPath path;
  EXPECT_EQ(AIPathCostSearch({110, 120}, {115, 120}, &path, kAIRouteShort, 0), 5);
  ASSERT_EQ(path.size(), 5u);
  EXPECT_EQ(path.front(), (Hex{115, 120}));
  EXPECT_EQ(path.back(), (Hex{111, 120}));
  EXPECT_EQ(gAIMarkGrid(113, 120), 0);
}

TEST_F(AIPathCostSearchTest, EqualHexesGiveNoRouteButAreMarked) {
  HexPath path;
  EXPECT_EQ(AIPathCostSearch({110, 120}, {110, 120}, &path, kAIRouteMarked, 0), 0);
  EXPECT_EQ(gAIMarkGrid(110, 120), kAIRouteMark);
  EXPECT_TRUE(path.empty());
}

TEST_F(AIPathCostSearchTest, OffTheMapOrOutOfReachIsNoPath) {
  EXPECT_EQ(AIPathCostSearch({110, 120}, {0, 120}, nullptr, kAIRouteShort, 0), kNoPath);
  // Too small a budget for the distance.
  EXPECT_EQ(AIPathCostSearch({110, 120}, {130, 120}, nullptr, 8, 0), kNoPath);
}

TEST_F(AIPathCostSearchTest, TheTraceGivesUpWhenTheRouteUsesTheBudgetBarFive) {
  AddLand({100, 110}, {240, 140}, kSideSoviet);
  // On the enemy's clear ground a plain budget pays a point a hex, so only the length of the route counts.
  EXPECT_EQ(AIPathCostSearch({110, 120}, {114, 120}, nullptr, 10, 0), 4);
  EXPECT_EQ(AIPathCostSearch({110, 120}, {115, 120}, nullptr, 10, 0), 0);
  EXPECT_EQ(AIPathCostSearch({110, 120}, {111, 120}, nullptr, 5, 0), 0);
  // However large the budget, no route is longer than 99 hexes.
  EXPECT_EQ(AIPathCostSearch({110, 120}, {209, 120}, nullptr, 500, 0), 99);
  EXPECT_EQ(AIPathCostSearch({110, 120}, {210, 120}, nullptr, 500, 0), 0);
}

TEST_F(AIPathCostSearchTest, MarkedRoutesStayOnLand) {
  AddSea({120, 110}, {121, 140});
  AddLand({122, 110}, {140, 140}, kSideSoviet);
  EXPECT_EQ(AIPathCostSearch({115, 120}, {125, 120}, nullptr, kAIRouteMarked, 0), kNoPath);
  EXPECT_GT(AIPathCostSearch({115, 120}, {125, 120}, nullptr, kAIRouteShort, 0), 0);
}

TEST_F(AIPathCostSearchTest, RoutesAlongMarksUseOnlyMarkedHexes) {
  for (int x = 111; x <= 114; ++x) gAIMarkGrid(x, 120) = kAIRouteMark;
  // Plain budgets shun the side's own ground.
  EXPECT_EQ(AIPathCostSearch({110, 120}, {114, 120}, nullptr, 50, 0), kNoPath);
  EXPECT_EQ(AIPathCostSearch({110, 120}, {114, 120}, nullptr, kAIRouteAlongMarks, 0), 4);
}

}  // namespace
}  // namespace qv
