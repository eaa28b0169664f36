/*
 * Checks the ground support air report line by line, and the map height at which
 * TwelfthArmyGroupPathExists changes its answer.
 */
#include "game/ai/assists/ground_support_report.h"

#include <gtest/gtest.h>

#include "game/air/war/support_counts.h"
#include "game/data/game_record.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

using GroundSupportReport = AogTest;

TEST_F(GroundSupportReport, TheReportHasItsTwentyThreeLinesEvenWhenNothingFlew) {
  gGroundSupportAirCounts = {};
  gGroundSupportAirCounts[kSideSoviet].bomberFlakHits = 7;
  WriteGroundSupportAirReport();
  const std::vector<std::u16string> lines = TakeLog(LogCategory::AirExecution);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[0], std::u16string(62, u'_'));
  EXPECT_EQ(lines[1], u"GROUND SUPPORT AIR MISSIONS");
  EXPECT_EQ(lines[3], u"Axis Fighter Sorties :\t\t\t\t0");
  EXPECT_EQ(lines[13], u"Soviet Bomber Flak Hits\t:\t\t\t7");
  EXPECT_EQ(lines[21], u"");
  EXPECT_EQ(lines[22], std::u16string(61, u'_'));
}

TEST_F(GroundSupportReport, OnlyAMapOfFewerThan220RowsIsSmall) {
  // 219 and 220 stand on either side of the limit: the first still passes, the second no longer
  // does.
  gGame.mapLimits.south = 219;
  EXPECT_TRUE(TwelfthArmyGroupPathExists());
  gGame.mapLimits.south = 220;
  EXPECT_FALSE(TwelfthArmyGroupPathExists());
}

}  // namespace
}  // namespace qv
