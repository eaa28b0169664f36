/*
 * Exercises the editor's changes to a TOE's schedule of dated entries and to the links between TOE
 * chains. The schedule tests pass in a local record, while the link and chain tests work on the
 * global gObList, which the fixture refills with six blank records. A false result means that the
 * input was refused.
 */
#include "game/editor/toe_records.h"

#include <gtest/gtest.h>

#include "game/data/toe.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class ToeRecords : public GameTest {
 protected:
  ToeRecords() { gObList.assign(6, oblist_s{}); }

  static void SetEntry(oblist_s& toe, int entry, int year, int month) {
    toe.chainYear[entry] = static_cast<int16_t>(year);
    toe.chainMonth[entry] = static_cast<uint8_t>(month);
  }
};

TEST_F(ToeRecords, ANewScheduleEntryIsMovedAfterTheOneBeforeIt) {
  struct Case {
    int previousYear, previousMonth, year;
    int wantYear, wantMonth;
  };
  const Case cases[] = {
      {1944, 5, 1943, 1944, 6},   // an earlier year takes the previous entry's, and the month after
      {1943, 12, 1943, 1944, 1},  // after December comes January of the next year
      {1942, 3, 1944, 1944, 1},   // a later year stays as given
  };
  for (const Case& c : cases) {
    oblist_s toe{};
    SetEntry(toe, 0, 1941, 7);
    SetEntry(toe, 1, c.previousYear, c.previousMonth);
    // Entry 2 starts with year and month 0. The call sets both, so that the entry falls after
    // entry 1; if the year alone already does that, the month becomes January.
    ASSERT_TRUE(SetToeChainYear(toe, 2, c.year));
    EXPECT_EQ(toe.chainYear[2], c.wantYear) << c.year << " after " << c.previousYear << "/" << c.previousMonth;
    EXPECT_EQ(toe.chainMonth[2], c.wantMonth) << c.year << " after " << c.previousYear << "/" << c.previousMonth;
  }
}

TEST_F(ToeRecords, TheFirstEntryNeverReordersTheLaterOnes) {
  oblist_s toe{};
  SetEntry(toe, 0, 1942, 1);
  SetEntry(toe, 1, 1942, 4);
  // The new year lies past entry 1 at 4/1942, yet the call does not push that entry back.
  ASSERT_TRUE(SetToeChainYear(toe, 0, 1945));
  EXPECT_EQ(toe.chainYear[1], 1942);
  EXPECT_EQ(toe.chainMonth[1], 4);
}

TEST_F(ToeRecords, YearZeroEndsTheScheduleAndOtherYearsAreRefused) {
  oblist_s toe{};
  for (int k = 0; k < 5; ++k) SetEntry(toe, k, 1941 + k, 3);
  toe.chainCost[3] = 7;
  toe.chainLimit[4] = 9;
  // The entries run from 1941 to 1945. A refused year changes nothing, so entry 1 keeps its 1942.
  EXPECT_FALSE(SetToeChainYear(toe, 1, 1940));
  EXPECT_FALSE(SetToeChainYear(toe, 1, 1946));
  EXPECT_EQ(toe.chainYear[1], 1942);

  // Ending the schedule at entry 3 must also wipe entry 4, with costs and limits, or old values
  // would stay behind the end.
  ASSERT_TRUE(SetToeChainYear(toe, 3, 0));
  EXPECT_EQ(toe.chainYear[2], 1943);
  EXPECT_EQ(toe.chainYear[3], 0);
  EXPECT_EQ(toe.chainCost[3], 0);
  EXPECT_EQ(toe.chainYear[4], 0);
  EXPECT_EQ(toe.chainLimit[4], 0);
}

TEST_F(ToeRecords, LinkingAHeadClearsTheLinksToItAndASelfLink) {
  gObList[2].chainLink = 1;
  gObList[3].chainLink = 1;
  ASSERT_TRUE(SetToeChainLink(1, 4));
  EXPECT_EQ(gObList[1].chainLink, 4);
  EXPECT_EQ(gObList[2].chainLink, 0);
  EXPECT_EQ(gObList[3].chainLink, 0);

  // Head 4 now links on, so the head that linked to it no longer does.
  ASSERT_TRUE(SetToeChainLink(4, 4));
  // A link to itself is accepted but stored as 0.
  EXPECT_EQ(gObList[4].chainLink, 0);
  EXPECT_EQ(gObList[1].chainLink, 0);
  // Six records end at index 5, so 6 is the first one past the end.
  EXPECT_FALSE(SetToeChainLink(2, 6));
  EXPECT_FALSE(SetToeChainLink(2, -1));
  EXPECT_EQ(gObList[3].chainLink, 0);
}

TEST_F(ToeRecords, ChainHeadsComeInOrderOfFirstAppearanceWithTheirMembers) {
  gObList[1].chainId = 3;
  gObList[2].chainId = 1;
  gObList[3].chainId = 3;
  gObList[0].chainId = 5;  // record 0 is no member
  // The order is that of the records, not of the ids: record 1 names chain 3 before record 2 names
  // chain 1. Records 1 and 3 make the two members of chain 3.
  const std::vector<ToeChainHead> heads = CollectToeChainHeads();
  ASSERT_EQ(heads.size(), 2u);
  EXPECT_EQ(heads[0].head, 3);
  EXPECT_EQ(heads[0].members, 2);
  EXPECT_EQ(heads[1].head, 1);
  EXPECT_EQ(CountToeChainMembers(5), 0);
}

}  // namespace
}  // namespace qv
