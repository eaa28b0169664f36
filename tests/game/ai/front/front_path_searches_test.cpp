/*
 * Checks the path search that follows the front line and the search that adds up the strength able
 * to reach a hex. Both leave results in global grids: the trace writes marks, and the reach
 * searches record counted units and movement costs, which later calls and AttackFloodCost read.
 * The order of calls within a test therefore matters, and the marks have to be cleared around it.
 */
#include "game/ai/front/front_path_searches.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/front/reach_searches.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/flood_rules.h"
#include "game/rules/supply/supply_trace.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIFrontPathSearches : public BattlefieldTest {
 protected:
  AIFrontPathSearches() {
    gGame.side = kSideAxis;
    gAIMarkGrid.clear();
    for (int x = kStart.x - 10; x <= kTarget.x + 10; ++x) {
      for (int y = kStart.y - 10; y <= kStart.y + 10; ++y) gSupplyTrace(x, y) = 2000;
    }
  }
  ~AIFrontPathSearches() override { gSupplyTrace.clear(); }
};

TEST_F(AIFrontPathSearches, TheTraceRunsAlongTheHexesThatFaceTheEnemyGoalFirst) {
  HexPath path;
  // A trace from a hex to itself has length 0, which is distinct from kNoPath, the result when no
  // way exists.
  EXPECT_EQ(TraceFrontLinePath(kStart, kStart, &path), 0);
  const Hex start{kStart.x, kStart.y - 5};
  const Hex goal{kStart.x, kStart.y + 5};
  const int length = TraceFrontLinePath(start, goal, &path);
  // Both ends count: rows -5 to +5 around kStart make 11 hexes.
  ASSERT_EQ(length, 11);
  EXPECT_EQ(path.front(), goal);
  EXPECT_EQ(path.back(), start);
  for (Hex hex : path) {
    EXPECT_EQ(HexController(hex), kSideAxis);
    EXPECT_TRUE(HasAdjacentEnemyTracedHex(hex, kSideAxis)) << hex.x << "," << hex.y;
  }
  // With 11 hexes, index 5 is the middle one, five steps from either end.
  EXPECT_EQ(gAIMarkGrid[path[5]], 4);
}

TEST_F(AIFrontPathSearches, ATraceAcrossNeutralLandFails) {
  // A wall of neutral land two columns wide cuts the Axis ground in two.
  for (int y = kStart.y - 10; y <= kStart.y + 10; ++y) {
    for (int x : {kStart.x - 5, kStart.x - 4}) gHexControl(x, y).owner = kSideNone;
  }
  // Both ends lie behind the line, where no front hex leads.
  HexPath path;
  EXPECT_EQ(TraceFrontLinePath({kStart.x - 8, kStart.y}, {kStart.x - 2, kStart.y}, &path), kNoPath);
}

TEST_F(AIFrontPathSearches, ReachCountsEachUnitOnceAndNeverThoseOnTheHex) {
  const UnitId onHex = AddDivisions(kSideAxis, kStart, 1).front();
  const UnitId near = AddDivisions(kSideAxis, {kStart.x - 2, kStart.y}, 1).front();
  const UnitId tanks = AddTankDivision(kSideAxis, {kStart.x - 2, kStart.y}, corps[kSideAxis]);
  ComputeAIUnitStrengths();
  PrepareSupplyPseudoUnit(kSideAxis);  // as the network flood leaves it
  // Units already marked are passed over by the sum, so the marks must start empty.
  gAIReachMark.clear();
  gAICurrentFront = 0;
  const int onFoot = SumReachableStrengthAtHex(kStart, {.onFoot = true});
  // The posture factor uses integer division: postures 0 to 3 leave it at 1, and 4 makes it 2. It
  // applies only while the computer's turn is active.
  EXPECT_EQ(onFoot, gAIUnitTable[near].attack * (gGame.computerTurnActive ? gAIPosture / 4 + 1 : 1));
  EXPECT_FALSE(gAIReachMark[onHex]);
  EXPECT_TRUE(gAIReachMark[near]);
  EXPECT_EQ(SumReachableStrengthAtHex(kStart, {.onFoot = true}), 0) << "already counted";
  // The tank division was not marked by the search on foot, so it is still free to be counted by
  // the motorized one.
  EXPECT_EQ(SumReachableStrengthAtHex(kStart, {.motorized = true}), gAIUnitTable[tanks].attack);
  // The attack planners price each unit's way to the hex by what the searches leave per hex and kind.
  EXPECT_EQ(gAIMoveFlood[kStart].foot, 1);
  EXPECT_GT(AttackFloodCost(near), 1);
  EXPECT_GT(AttackFloodCost(tanks), 1);
  gAIReachMark.clear();
}

}  // namespace
}  // namespace qv
