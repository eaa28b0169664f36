/*
 * Checks hex distances, the list of lines between hex pairs and the side-dependent marks for task
 * forces; each test sets up its own state on the shared game fixture.
 */
#include "game/data/amphibious_orders.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_distance.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/naval/task_forces.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using MapMarksTest = GameTest;

TEST_F(MapMarksTest, DistanceAllowsForTheShiftOfOddRows) {
  EXPECT_EQ(HexDistance({5, 4}, {5, 4}), 0);
  EXPECT_EQ(HexDistance({5, 4}, {6, 4}), 10);
  EXPECT_EQ(HexDistance({5, 4}, {5, 5}), 10);
  EXPECT_EQ(HexDistance({5, 4}, {4, 5}), 10);
  EXPECT_EQ(HexDistance({5, 5}, {6, 4}), 10);
  // Odd rows sit half a hex to the right, so this step spans 15 across and 8.66 down, which gives
  // 17.32.
  EXPECT_NEAR(HexDistance({5, 4}, {6, 5}), 17.32, 0.01);
  EXPECT_NEAR(HexDistance({5, 4}, {5, 6}), 17.32, 0.01);
}

TEST_F(MapMarksTest, AFullLineListRefusesUntilItIsCleared) {
  EXPECT_FALSE(AddHexPairLine({3, 3}, {3, 3}, 1));
  EXPECT_FALSE(AddHexPairLine({0, 3}, {3, 3}, 1));
  // Repeats of one pair count separately, so 1000 identical lines fill the list.
  for (int line = 0; line < 1000; ++line) ASSERT_TRUE(AddHexPairLine({1, 1}, {2, 2}, 1));
  EXPECT_FALSE(AddHexPairLine({1, 1}, {2, 2}, 1));

  ClearHexPairLines();
  EXPECT_TRUE(AddHexPairLine({1, 1}, {2, 2}, 7));
  EXPECT_EQ(HexPairLines().front().color, 7u);
  ClearHexPairLines();
}

TEST_F(MapMarksTest, OnlyTheOwnSideSeesALaunchedAssault) {
  gAmphibTargets[20] = {AddDivision(kSideAxis, {}), {}, 30, 31, 29, 31, 0};
  EXPECT_TRUE(IsTaskForceTargetHex({30, 31}));
  // The result is the slot plus one, 20 giving 21, which leaves 0 free to mean no port.
  EXPECT_EQ(TaskForcePortIndex({29, 31}), 21);
  EXPECT_FALSE(IsTaskForcePortHex({29, 31}));

  gGame.side = kSideSoviet;
  EXPECT_FALSE(IsTaskForceTargetHex({30, 31}));
  EXPECT_EQ(TaskForcePortIndex({29, 31}), 0);
}

}  // namespace
}  // namespace qv
