/*
 * Sets the game's current date and checks the comparisons, month lengths and placement areas that
 * depend on it, mostly on the days just before and after a change.
 */
#include "game/data/dates.h"

#include "support/game_fixture.h"

namespace qv {
namespace {

using DatesTest = GameTest;

// The current date is compared with the one given. Day -1 stands for the month's last day, so 29
// June comes before (1942, 6, -1) and 30 June does not.
TEST_F(DatesTest, BeforeIsStrictAndANegativeDayEndsTheMonth) {
  SetDate(1942, 6, 29);
  EXPECT_FALSE(DateIsBefore(1942, 6, 29));
  EXPECT_TRUE(DateIsBefore(1942, 6, -1));
  EXPECT_TRUE(DateIsBefore(1943, 1, 1));
  EXPECT_FALSE(DateIsBefore(0, 0, -1));
  SetDate(1942, 6, 30);
  EXPECT_FALSE(DateIsBefore(1942, 6, -1));
  // The year is in the low 16 bits and the month above them; 0xFFFF is day -1 in 16 bits.
  EXPECT_TRUE(PackedDateIsBefore(1942 + (7 << 16), 1));
  EXPECT_FALSE(PackedDateIsBefore(1942 + (6 << 16), 0xFFFF));
}

// Month 0 accepts January 1943 for the year 1943, and year 0 passes both tests.
TEST_F(DatesTest, MonthTestsIgnoreTheDayAndAnUnsetYear) {
  SetDate(1943, 1, 31);
  EXPECT_TRUE(YearMonthReached(0, 1943) && YearMonthNotPassed(0, 1943));
  EXPECT_FALSE(YearMonthReached(2, 1943));
  EXPECT_FALSE(YearMonthNotPassed(12, 1942));
  EXPECT_TRUE(YearMonthReached(6, 0) && YearMonthNotPassed(6, 0));
}

// Months outside 1 to 12 count 31 days.
TEST(DaysInMonthTest, FollowsTheGregorianRule) {
  for (const Date last :
       {Date{1944, 2, 29}, {1942, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {1943, 13, 31}, {1943, 0, 31}, {1943, 9, 30}}) {
    EXPECT_EQ(DaysInMonth(last.year, last.month), last.day) << last.year << "-" << last.month;
  }
}

TEST_F(DatesTest, SovietPlacementAreasChangeWithSideAndDate) {
  const struct {
    Side side;
    Date date;
    Hex hex;
    int flag;
    bool excluded;
  } cases[] = {
      {kSideSoviet, {1944, 1, 1}, {55, 47}, 0, true},   {kSideSoviet, {1944, 1, 1}, {55, 47}, -1, false},
      {kSideSoviet, {1941, 10, 31}, {60, 70}, 0, true}, {kSideSoviet, {1941, 11, 1}, {60, 70}, 0, false},
      {kSideAxis, {1941, 7, 1}, {60, 20}, 1, true},     {kSideAxis, {1943, 10, 31}, {60, 20}, 0, false},
      {kSideAxis, {1943, 11, 1}, {60, 20}, 0, true},    {kSideAxis, {1943, 7, 31}, {102, 96}, 0, false},
      {kSideAxis, {1943, 8, 1}, {102, 96}, 0, true},
  };
  gCities[93].player = kSideSoviet;
  for (const auto& c : cases) {
    // Flag -1 lifts the exclusion that flag 0 gives for the same hex and date.
    gGame.side = c.side;
    SetDate(c.date.year, c.date.month, c.date.day);
    EXPECT_EQ(IsSovietPlacementExcluded(c.hex.x, c.hex.y, c.flag), c.excluded) << "case " << &c - cases;
  }
  gGame.mapLimits.west = 6;
  EXPECT_FALSE(IsSovietPlacementExcluded(55, 47, 0));
}

}  // namespace
}  // namespace qv
