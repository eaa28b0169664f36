/*
 * Drives the computer player's unit moves on the fixture's battlefield and checks where units
 * stop, which hexes get marked and which neighbours are counted. Each test sets the shared globals
 * its call depends on, such as turn, front numbers or supply trace, and then reads the outcome
 * from the unit records and grids. Grids that a test writes by hand are cleared again before it
 * ends.
 */
#include "game/ai/operations/unit_moves.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/operations/hex_searches.h"
#include "game/ai/operations/redeployment.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIUnitMoves : public BattlefieldTest {
 protected:
  AIUnitMoves() {
    gGame.side = kSideAxis;
    gGame.turn = 3;
    TraceSupply();
  }
};

TEST_F(AIUnitMoves, AMoveByPathGoesAsFarAsTheMovePointsAllow) {
  const UnitId unit = AddDivisions(kSideAxis, {kStart.x - 8, kStart.y}, 1).front();
  AIMoveUnitByPath(unit, {kStart.x - 2, kStart.y});
  EXPECT_EQ(gUnits[unit].hex(), (Hex{kStart.x - 2, kStart.y}));
  EXPECT_LT(gUnits[unit].cur, 16);
  // The goal is nine hexes along the row and the unit has 8 points, so it has to stop part way:
  // the distance left must be above 0 and below the initial 9.
  const UnitId far = AddDivisions(kSideAxis, {kStart.x - 9, kStart.y + 4}, 1).front();
  gUnits[far].cur = 8;
  AIMoveUnitByPath(far, {kStart.x, kStart.y + 4});
  EXPECT_GT(MapHexSteps(gUnits[far].hex(), {kStart.x, kStart.y + 4}), 0) << "short of the hex";
  EXPECT_LT(MapHexSteps(gUnits[far].hex(), {kStart.x, kStart.y + 4}), 9) << "but on its way";
}

TEST_F(AIUnitMoves, AnOverlandWalkPassesAFullHexAndGoesOn) {
  // Three divisions fill this hex, which lies halfway between the walker's start at x - 6 and its
  // goal at x - 2. The walk may cross it but must not end there.
  const Hex full{kStart.x - 4, kStart.y};
  AddDivisions(kSideAxis, full, 3);
  const UnitId unit = AddDivisions(kSideAxis, {kStart.x - 6, kStart.y}, 1).front();
  gUnits[unit].cur = 30;
  const int steps = AIMoveUnitOverland(unit, {kStart.x - 2, kStart.y});
  EXPECT_GE(steps, 1);
  EXPECT_NE(gUnits[unit].hex(), full);
  EXPECT_LE(MapHexSteps(gUnits[unit].hex(), {kStart.x - 2, kStart.y}), 1);
}

TEST_F(AIUnitMoves, AnHqIsPlacedOnlyFromTheSecondTurnAndNotWhenItHasAFront) {
  const Hex hex{kStart.x - 3, kStart.y};
  const Hex start = gUnits[corps[kSideAxis]].hex();
  gGame.turn = 1;
  AIPlaceHQNearHex(corps[kSideAxis], hex);
  EXPECT_EQ(gUnits[corps[kSideAxis]].hex(), start);
  // The turn is now late enough, so front 2 alone holds the HQ back. Clearing it to 0 further down
  // is the one change that lets the same call move the HQ.
  gGame.turn = 3;
  gUnits[corps[kSideAxis]].front = 2;
  AIPlaceHQNearHex(corps[kSideAxis], hex);
  EXPECT_EQ(gUnits[corps[kSideAxis]].hex(), start);
  gUnits[corps[kSideAxis]].front = 0;
  AIPlaceHQNearHex(corps[kSideAxis], hex);
  EXPECT_NE(gUnits[corps[kSideAxis]].hex(), start) << "an empty hex takes the HQ";
}

TEST_F(AIUnitMoves, AUnitWithoutAFrontTakesItsHqsAndIsSpareFarFromTheEnemy) {
  const UnitId unit = AddDivisions(kSideAxis, {kStart.x - 3, kStart.y}, 1).front();
  gUnits[corps[kSideAxis]].front = 4;
  gUnits[unit].front = 0;
  AddDivisions(kSideSoviet, kTarget, 1);
  TraceSupply();
  // The enemy is 4 hexes off: not spare.
  EXPECT_FALSE(IsUnitSpareForRedeployment(unit));
  // The query also writes: a unit with front 0 takes over its HQ's front, here 4, even when the
  // answer is false.
  EXPECT_EQ(gUnits[unit].front, 4);
  gUnits[corps[kSideAxis]].front = 0;
  gUnits[unit].front = 0;
  EXPECT_FALSE(IsUnitSpareForRedeployment(unit)) << "no front";
}

TEST_F(AIUnitMoves, EnemyHexesAndTheirLandNeighboursAreMarked) {
  gAIMarkGrid.clear();
  MarkEnemyHexAndNeighbours(kStart);
  EXPECT_EQ(gAIMarkGrid[kStart], 0) << "the side's own hex";
  EXPECT_EQ(gAIMarkGrid[kTarget], 78);
  EXPECT_EQ(gAIMarkGrid[(Hex{kStart.x - 1, kStart.y})], 0);
  gAIMarkGrid.clear();
}

TEST_F(AIUnitMoves, NeighboursAreCountedWhenTheSideHoldsThemWithCombatUnits) {
  AddDivisions(kSideAxis, {kStart.x - 1, kStart.y}, 1);
  AddDivisions(kSideAxis, kStart, 1);
  AddDivisions(kSideSoviet, kTarget, 1);
  const Hex between{kStart.x - 1, kStart.y};
  // The division on the queried hex itself does not count, only those next to it, so each side
  // scores 1 here.
  EXPECT_EQ(CountNeighboursWithOwnUnits(between, kSideAxis), 1);
  EXPECT_EQ(CountNeighboursWithOwnUnits(kStart, kSideAxis), 1);
  EXPECT_EQ(CountNeighboursWithOwnUnits(kStart, kSideSoviet), 1);
  gAITargetGrid.clear();
  EXPECT_FALSE(HasFrontPointNeighbour(kStart));
  gAITargetGrid[kTarget] = 5;
  EXPECT_TRUE(HasFrontPointNeighbour(kStart));
  gAITargetGrid.clear();
}

TEST_F(AIUnitMoves, TheNearestQuietTracedHexIsFoundInTheFirstRingThatHasOne) {
  for (int x = kStart.x - 10; x <= kStart.x; ++x) {
    for (int y = kStart.y - 10; y <= kStart.y + 10; ++y) gSupplyTrace(x, y) = 1000;
  }
  // Every Axis hex of the last column touches the Soviet side.
  const Hex found = FindNearestQuietTracedHex(kStart);
  // All Axis hexes around have supply, so contact with the enemy decides. The start column is
  // ruled out and the first ring to the west already has a quiet hex.
  EXPECT_EQ(MapHexSteps(found, kStart), 1);
  EXPECT_EQ(HexController(found), kSideAxis);
  EXPECT_LT(found.x, kStart.x);
  gSupplyTrace.clear();
  // With the trace cleared no hex qualifies, which is reported as {-1, -1}.
  EXPECT_EQ(FindNearestQuietTracedHex(kStart), (Hex{-1, -1}));
}

}  // namespace
}  // namespace qv
