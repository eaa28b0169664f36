/*
 * Checks the columns of the air group list: sorting by a heading, filtering by a range, and the
 * text for a group's class. The columns are built over ranges_, and collecting the groups' values
 * gives those ranges their bounds. Headings and resets are addressed by number: 13 and 203 both
 * reach columns_[3], and 14 reaches columns_[4].
 */
#include "ui/air/group_columns.h"

#include <gmock/gmock.h>

#include "engine/gui/panels.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "support/game_fixture.h"
#include "support/gui_driver.h"

namespace qv {
namespace {

class AirGroupColumnsTest : public GameTest {
 protected:
  AirGroupColumnsTest() {
    const AircraftId fighterBomber = AddAircraft("Fw 190A", kAircraftFighterBomber);
    // The experience values are out of order on purpose: neither the descending nor the ascending
    // order equals the order of adding.
    for (const int experience : {60, 40, 80}) {
      const AirGroupId group = AddAirGroup("JG", fighterBomber, 0);
      gAirGroups[group].exp = static_cast<std::uint8_t>(experience);
      gAirGroups[group].morale = 50;
      groups_.push_back(group);
    }
    columns_ = MakeAirGroupListColumns(ranges_, {});
    // Must run before a range is used: it is from these values that experience gets its bounds of
    // 40 and 80.
    for (const auto& column : columns_) {
      for (const AirGroupId group : groups_) column->CollectValue(group);
    }
  }

  // Orders the groups by the first column whose sortState is not 0, or leaves them as they were
  // added when there is none.
  std::vector<AirGroupId> Sorted() const {
    std::vector<AirGroupId> order = groups_;
    const auto sorted = std::ranges::find_if(columns_, [](const auto& column) { return column->sortState != 0; });
    if (sorted != columns_.end()) {
      std::ranges::sort(order, [&](AirGroupId a, AirGroupId b) { return (*sorted)->SortLess(a, b); });
    }
    return order;
  }

  std::vector<AirGroupId> groups_;
  // The columns point into this array, so it is declared before them and destroyed after them.
  std::array<groupColRange_s, 3> ranges_ = MakeAirGroupListRanges();
  GroupColumns columns_;
};

TEST_F(AirGroupColumnsTest, AHeadingSortsDescendingThenAscendingThenNotAtAll) {
  const auto [a, b, c] = std::tuple(groups_[0], groups_[1], groups_[2]);
  ASSERT_TRUE(CycleGroupColumnSort(columns_, 13));
  EXPECT_THAT(Sorted(), testing::ElementsAre(c, a, b));
  CycleGroupColumnSort(columns_, 13);
  EXPECT_THAT(Sorted(), testing::ElementsAre(b, a, c));
  // A click on another heading takes the sort away from the first one, so one column sorts at a
  // time.
  CycleGroupColumnSort(columns_, 14);
  EXPECT_EQ(columns_[3]->sortState, 0);
  CycleGroupColumnSort(columns_, 14);
  CycleGroupColumnSort(columns_, 14);
  EXPECT_EQ(columns_[4]->sortState, 0);
  EXPECT_FALSE(CycleGroupColumnSort(columns_, 18));
}

TEST_F(AirGroupColumnsTest, ARangeIsHeldToTheValuesSeenAndACrossedOnePassesNothing) {
  groupCol& experience = *columns_[3];
  ASSERT_EQ(experience.Filter(), &ranges_[0]);
  // 10 lies below the lowest value seen, so the range starts at 40. In 40 to 70 the group with 60
  // passes and the one with 80 does not.
  ranges_[0].SetRange(10, 70);
  EXPECT_EQ(ranges_[0].from, 40);
  EXPECT_TRUE(experience.PassesFilter(groups_[0]));
  EXPECT_FALSE(experience.PassesFilter(groups_[2]));
  ranges_[0].SetRange(80, 20);
  for (const AirGroupId group : groups_) EXPECT_FALSE(experience.PassesFilter(group));
  // The groups are passed along so that the bounds can be taken from them again.
  ASSERT_TRUE(ResetGroupColumnRange(columns_, 203, groups_));
  EXPECT_FALSE(ranges_[0].IsActive());
  EXPECT_EQ(ranges_[0].min, 40);
  EXPECT_FALSE(ResetGroupColumnRange(columns_, 208, groups_));
}

TEST_F(AirGroupColumnsTest, ARangeOfOneValueShowsItAtBothEnds) {
  const HeadlessGui gui;
  OpenPanel('Z', [&] { columns_[4]->DrawFilter(10, 10, 15); });
  EXPECT_TRUE(PanelShows('Z', u"from 50 to 50"));
  EXPECT_TRUE(PanelShows('Z', u"Morale"));
  // A column without a range draws nothing and takes no width.
  EXPECT_EQ(columns_[6]->DrawFilter(10, 10, 15).width, 0);
}

TEST_F(AirGroupColumnsTest, AFighterBomberGroupTrainedAsFightersSaysSo) {
  gAirGroups[groups_[0]].trainedAs = kTrainedAsFighter;
  gAirGroups[groups_[1]].trainedAs = kTrainedAsBomber;
  EXPECT_EQ(AirGroupClassText(groups_[0]), u"FB-F");
  EXPECT_EQ(AirGroupClassText(groups_[1]), u"FB");
}

}  // namespace
}  // namespace qv
