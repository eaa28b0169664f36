/*
 * Checks the computer's questions about hexes and about units' ties to their own ground: who holds
 * the neighbours, which area is marked, whether a unit is cut off and whether it can arrive soon.
 * No supply trace runs here; the tests write gSupplyTrace and gAINetworkGrid by hand where an
 * answer depends on them.
 */
#include "game/ai/core/hex_questions.h"

#include "game/ai/core/unit_questions.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120.
class AIHexQuestionsTest : public GameTest {
 protected:
  AIHexQuestionsTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
  }
};

TEST_F(AIHexQuestionsTest, NeighboursAreCountedByTheirController) {
  EXPECT_EQ(CountNeighboursControlledBy({110, 120}, kSideAxis), 6);
  // Row 120 is even: its eastern neighbours are 120 and, above and below, 119 and 120 of the odd rows.
  EXPECT_EQ(CountNeighboursControlledBy({119, 120}, kSideSoviet), 1);
  EXPECT_FALSE(HasEnemyNeighbourHex({119, 120}, kSideAxis));
  // Soviet control of (120, 120) alone does not count; the answer turns to yes once that hex also
  // has a supply trace value.
  gSupplyTrace(120, 120) = 3000;
  EXPECT_TRUE(HasEnemyNeighbourHex({119, 120}, kSideAxis));
}

TEST_F(AIHexQuestionsTest, TheAreaAroundAHexMarksTheEnemyGroundBeyond) {
  gAIMarkGrid.clear();
  // The centre itself stays unmarked. Toward the Axis side the marks end one hex out, at column
  // 117, while toward the Soviet side they reach column 120, two hexes out.
  MarkAreaAroundHexForSide({118, 120});
  EXPECT_EQ(gAIMarkGrid(117, 120), kAIRouteMark);
  EXPECT_EQ(gAIMarkGrid(120, 120), kAIRouteMark);
  EXPECT_EQ(gAIMarkGrid(116, 120), 0);
  EXPECT_EQ(gAIMarkGrid(118, 120), 0);
}

TEST_F(AIHexQuestionsTest, AUnitSurroundedByTheEnemyIsEncircledOnceItHasMoved) {
  AddLand({125, 125}, {125, 125}, kSideAxis);
  const UnitId id = AddDivision(kSideAxis, {125, 125});
  gSupplyTrace(125, 125) = 5000;
  gAINetworkGrid(125, 125) = 1000;
  EXPECT_FALSE(IsUnitNotEncircled(id));
  EXPECT_EQ(gUnits[id].hqSupply, 0);
  // The answer is no either way, but once the unit has moved the question also writes -1 into
  // hqSupply, so it changes the unit it asks about.
  gUnits[id].moved = 2;
  EXPECT_FALSE(IsUnitNotEncircled(id));
  EXPECT_EQ(gUnits[id].hqSupply, -1);

  const UnitId free = AddDivision(kSideAxis, {110, 120});
  gSupplyTrace(110, 120) = 5000;
  gAINetworkGrid(110, 120) = 1000;
  EXPECT_TRUE(IsUnitNotEncircled(free));
}

TEST_F(AIHexQuestionsTest, AUnitReachesAHexByItsMovesOrAlongTheNetwork) {
  const UnitId id = AddDivision(kSideAxis, {100, 120});
  gUnits[id].cur = 4;
  gUnits[id].curStrat = 50;
  EXPECT_TRUE(CanUnitReachHexSoon(id, {104, 120}));
  // Far apart on the network: 6,000 is not below 500 x 4 moves.
  gSupplyTrace(100, 120) = 3000;
  gSupplyTrace(110, 120) = 3000;
  EXPECT_FALSE(CanUnitReachHexSoon(id, {110, 120}));
  // Now the two trace values add up to 1,500, below 500 x 4 = 2,000, so the network carries the
  // unit where its own moves would not.
  gSupplyTrace(100, 120) = 500;
  gSupplyTrace(110, 120) = 1000;
  EXPECT_TRUE(CanUnitReachHexSoon(id, {110, 120}));
}

}  // namespace
}  // namespace qv
