#include "game/ai/front/front_line_trace.h"

#include <algorithm>

#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A small scenario map, the Axis holding the west and the Soviet side the east of column 130.
class AIFrontLineTraceTest : public GameTest {
 protected:
  AIFrontLineTraceTest() {
    AddCostTables();
    AddLand({120, 150}, {130, 170}, kSideAxis);
    AddLand({131, 150}, {140, 170}, kSideSoviet);
    gGame.mapLimits = {120, 150, 141, 171};
    TraceNetwork({120, 150}, {140, 170}, 3000);
    gGame.side = kSideAxis;
  }
  ~AIFrontLineTraceTest() override { ClearFrontPicture(); }
};

TEST_F(AIFrontLineTraceTest, ATraceBetweenTheSameHexIsEmpty) {
  TracedHexes hexes;
  EXPECT_EQ(TraceCrimeaFrontHexes({125, 160}, {125, 160}, hexes, 16'000), 0);
  EXPECT_TRUE(hexes.empty());
}

TEST_F(AIFrontLineTraceTest, NeutralAndClosedGroundIsTold) {
  AddLand({125, 160}, {125, 160}, kSideNeutral);
  EXPECT_TRUE(IsNeutralOrUnusableHex({125, 160}));
  EXPECT_TRUE(BordersNeutralOrUnusableHex({125, 161}));
  EXPECT_FALSE(IsNeutralOrUnusableHex({124, 158}));
  gHexes(124, 158).nation = kNationBulgaria;
  EXPECT_TRUE(IsNeutralOrUnusableHex({124, 158}));
}

TEST_F(AIFrontLineTraceTest, AnEndOfTheTraceLiesOnTheMapEdgeAtTheEnemy) {
  // No hex inside is by the sea or a closed area, so the end is an Axis hex on the edge facing the Soviet side.
  const Hex end = FindTraceEndHex({-1, -1});
  EXPECT_EQ(end.x, 130);
  EXPECT_TRUE(end.y == 150 || end.y == 170);
}

TEST_F(AIFrontLineTraceTest, TheMainTraceRunsAlongTheAxisSideOfTheLine) {
  TracedHexes hexes;
  const int count = TraceFrontLineHexes(hexes);
  ASSERT_GT(count, 0);
  EXPECT_EQ(count, static_cast<int>(hexes.size()));
  // It runs down the Axis hexes of column 130, every one of which faces the enemy, from one end of the map to the
  // other.
  EXPECT_TRUE(std::ranges::all_of(hexes, [](Hex hex) { return hex.x == 130; }));
  EXPECT_EQ(count, 21);
}

TEST_F(AIFrontLineTraceTest, TheRefreshPutsTheTracedHexesIntoTheList) {
  RefreshFrontPointList(kSideAxis, false);
  ASSERT_EQ(gFrontPointCount, 22);
  EXPECT_EQ(gFrontPointCountCopy, 22);
  for (int point = 1; point < gFrontPointCount; ++point) {
    EXPECT_EQ(gFrontPoints[point].hex.x, 130);
    EXPECT_EQ(FrontPointAt(gFrontPoints[point].hex), point);
  }
}

}  // namespace
}  // namespace qv
