/*
 * Checks how typed leader values are clamped or refused, and that the link between a leader and
 * his unit stays consistent from both ends. The fixture starts with the leader attached to the
 * first of two Axis headquarters, so the second is free to receive him.
 */
#include "ui/editor/leaders/leaders_editor.h"

#include <gtest/gtest.h>

#include "game/data/leader.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class LeadersEditor : public GameTest {
 protected:
  LeadersEditor() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    first = AddHq("XXXIX Corps", kSideAxis, {50, 50});
    second = AddHq("XLVII Corps", kSideAxis, {52, 50});
    leader = AddLeader("Schmidt", kNationGermany, first);
  }

  UnitId first = 0;
  UnitId second = 0;
  LeaderId leader = 0;
};

TEST_F(LeadersEditor, TheRankIsTheTypedLowByteHeldToOneToFive) {
  // Only the low byte counts, and it is taken before the clamp: 300 becomes 44 and then 5, while
  // 257 becomes 1 and stays there.
  const std::pair<int, int> cases[] = {{0, 1}, {3, 3}, {7, 5}, {300, 5}, {257, 1}};
  for (const auto& [typed, stored] : cases) {
    SetLeaderRank(leader, typed);
    EXPECT_EQ(gLeaders[leader].rank, stored) << typed;
  }
}

TEST_F(LeadersEditor, DatesOutsideTheirRangesAreRefused) {
  EXPECT_TRUE(FitsAvailability(1939, 12));
  EXPECT_FALSE(FitsAvailability(1946, 1));
  EXPECT_FALSE(FitsAvailability(1941, 13));
  EXPECT_FALSE(FitsPromotionMonth(1940, 5));
  EXPECT_TRUE(FitsPromotionDay(1944, 2, 29));
  EXPECT_FALSE(FitsPromotionDay(1943, 2, 29));
  EXPECT_FALSE(FitsPromotionDay(1943, 2, 0));
}

// The link is stored twice, in the unit and in the leader, so a move must update three records:
// the new unit, the leader and the unit he left.
TEST_F(LeadersEditor, PickingALeaderTakesHimFromHisOldUnit) {
  ASSERT_EQ(gUnits[first].leader, leader);
  GiveUnitLeader(second, leader);
  EXPECT_EQ(gUnits[second].leader, leader);
  EXPECT_EQ(gLeaders[leader].unit, second);
  EXPECT_EQ(gUnits[first].leader, 0);

  GiveUnitLeader(second, leader);  // picked again: the link stays
  EXPECT_EQ(gUnits[second].leader, leader);
  EXPECT_EQ(gLeaders[leader].unit, second);

  GiveUnitLeader(second, 0);
  EXPECT_EQ(gUnits[second].leader, 0);
  EXPECT_EQ(gLeaders[leader].unit, 0);
  GiveUnitLeader(second, 0);  // none again changes nothing
  EXPECT_EQ(gUnits[second].leader, 0);
}

}  // namespace
}  // namespace qv
