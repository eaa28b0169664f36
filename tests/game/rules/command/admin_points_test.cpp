/*
 * Covers the spending of administration points and the rules that set a price or a limit:
 * releasing units, leader ranks and assault HQs. AdjustAdminPoints changes a side's balance and
 * may refuse, whereas CheckAdminPoints tests a cost and reports a refusal to the player without
 * charging anything. The tables hold the edge cases, and each round writes its own inputs into the
 * global records first.
 */
#include "game/rules/command/admin_points.h"

#include "game/rules/command/command_load.h"
#include "game/rules/command/leader_selection.h"
#include "game/rules/move/undo.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using AdminPointsTest = GameTest;

TEST_F(AdminPointsTest, OnePointBuysAnythingAndNoneBuysNothing) {
  const struct {
    int held, delta, left;
    bool accepted;
  } kCases[] = {{3, -5, -2, true}, {0, -5, 0, false}, {-2, 1, -1, true}, {9990, 50, 9999, true}};
  for (const auto& c : kCases) {
    gGame.adminPoints[kSideSoviet] = c.held;
    EXPECT_EQ(AdjustAdminPoints(kSideSoviet, c.delta), c.accepted);
    EXPECT_EQ(gGame.adminPoints[kSideSoviet], c.left);
  }
}

// Whatever the points pay for stays when a move is taken back, so the points must stay spent too.
TEST_F(AdminPointsTest, ChangedPointsMakeTheLastMoveFinal) {
  // Undo is lost when the balance really moves, up or down. A refused payment and a change of 0
  // leave it.
  const struct {
    int held, delta;
    bool undoKept;
  } kCases[] = {{10, -4, false}, {10, 3, false}, {0, -4, true}, {10, 0, true}};
  for (const auto& c : kCases) {
    gGame.adminPoints[kSideAxis] = c.held;
    gUndoAllowed = true;
    AdjustAdminPoints(kSideAxis, c.delta);
    EXPECT_EQ(gUndoAllowed, c.undoKept) << "held " << c.held << ", delta " << c.delta;
  }
}

TEST_F(AdminPointsTest, RefusalNamesTheCost) {
  EXPECT_TRUE(CheckAdminPoints(kSideAxis, 100));
  EXPECT_FALSE(CheckAdminPoints(kSideAxis, 101));
  EXPECT_EQ(frontend.messages, std::vector<std::u16string>{u"Not enough admin points (101)"});
  EXPECT_EQ(gGame.adminPoints[kSideAxis], 100);
}

TEST_F(AdminPointsTest, AirForceUnitsCostMoreToRelease) {
  const UnitId unit = AddDivision(kSideAxis, {5, 5});
  EXPECT_EQ(HqChangeAdminCost(unit), kProhibitiveAdminCost);
  gObList[gUnits[unit].type].mtzType = 1;
  EXPECT_EQ(HqChangeAdminCost(unit), 10);
  EXPECT_FALSE(FlakMoveCostsTwoAdminPoints(unit, 0));
  // Elite status alone turns the cost from 10 into 50 and makes the move cost two points, unless a
  // city is given as the second argument.
  gUnits[unit].guards = kEliteLuftwaffe;
  EXPECT_EQ(HqChangeAdminCost(unit), 50);
  EXPECT_TRUE(FlakMoveCostsTwoAdminPoints(unit, 0));
  EXPECT_FALSE(FlakMoveCostsTwoAdminPoints(unit, AddCity("Essen", {5, 5}, kSideAxis)));
}

TEST_F(AdminPointsTest, RankMustSuitTheHq) {
  // The penalty 9999 shuts a leader out, 30 and 40 are a price, and 0 is a fit. The same German
  // rank 3 pays 40 at high command but nothing at corps, and a maxCommand of 1 shuts out a rank 5
  // that otherwise suits an army.
  const struct {
    NationId nation;
    int rank, maxCommand, level, penalty;
  } kCases[] = {
      {kNationGermany, 2, 0, kHqHighCommand, 9999}, {kNationGermany, 3, 0, kHqHighCommand, 40},
      {kNationGermany, 13, 0, kHqHighCommand, 40},  {kNationGermany, 3, 0, kHqCorps, 0},
      {kNationGermany, 4, 0, kHqCorps, 9999},       {kNationGermany, 5, 0, kHqArmy, 0},
      {kNationGermany, 5, 1, kHqArmy, 9999},        {kNationGermany, 1, 0, kHqAirBase, 0},
      {kNationSovietUnion, 5, 2, kHqCorps, 0},      {kNationSovietUnion, 26, 0, kHqArmyGroup, 30},
  };
  for (const auto& c : kCases) {
    gLeaders[1].nat = c.nation;
    gLeaders[1].rank = c.rank;
    gLeaders[1].maxCmd = c.maxCommand;
    gUnits[1].hq = c.level;
    EXPECT_EQ(LeaderRankCommandPenalty(1, 1), c.penalty) << "rank " << c.rank << ", level " << c.level;
  }
}

TEST_F(AdminPointsTest, AssaultHqsAreKeptBySideAndLimitedByYear) {
  gGame.assaultHqs[7].soviet = 12;
  EXPECT_TRUE(IsAssaultHq(12, kSideSoviet));
  EXPECT_FALSE(IsAssaultHq(12, kSideNeutral));
  // Unit 0 means no unit, so it must not match the empty entries of the list.
  EXPECT_FALSE(IsAssaultHq(0, kSideAxis));
  EXPECT_EQ(MaxAssaultHqsForYear(kSideAxis), 5);
  SetDate(1946, 1, 1);
  EXPECT_EQ(MaxAssaultHqsForYear(kSideSoviet), 6);
}

}  // namespace
}  // namespace qv
