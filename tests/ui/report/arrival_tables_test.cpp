/*
 * Checks the arrivals screen and the transfer histories, which both turn the delay and the
 * scheduled moves of a record into dated entries. The current turn is 10 and the last is 40, so a
 * delay of 3 means turn 13, and an entry after turn 40 is dropped. The first fixture has
 * BuildCrArrivalsTabs fill a screen of its own and reads the rows built there; the second calls
 * the history functions directly, without a screen.
 */
#include <gmock/gmock.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/air/aog/air_div.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "support/game_fixture.h"
#include "ui/report/arrivals.h"
#include "ui/report/column_filters.h"
#include "ui/report/cr_screen.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;

class ArrivalTablesTest : public GameTest {
 protected:
  ArrivalTablesTest() {
    AddLand({1, 1}, {20, 20}, kSideAxis);
    gGame.side = kSideAxis;
    gGame.turn = 10;
    gGame.lastTurn = 40;
    // BuildCrArrivalsTabs adds its tabs to the current screen, so the pointer has to be set first.
    gCurrentCrScreen = &screen_;
    BuildCrArrivalsTabs();
  }
  // The screen is a member and dies with the fixture, so the global pointer must not outlive it.
  ~ArrivalTablesTest() override { gCurrentCrScreen = nullptr; }

  CRTable& Table(int tab) {
    CRTable& table = *screen_.tabs.at(tab)->tables.at(0);
    table.BuildRows();
    return table;
  }
  // Each row as (key, turn, kind, from, to).
  static std::vector<std::vector<int>> Rows(const CRTable& table, int kindColumn) {
    std::vector<std::vector<int>> rows;
    for (const CrRow& row : table.rows)
      rows.push_back({row[0], row[1], row[kindColumn], row[kindColumn + 1], row[kindColumn + 2]});
    return rows;
  }

  CrScreen screen_;
};

TEST_F(ArrivalTablesTest, TabsAndTablesAreNamedAndKeyedAsTheScreenExpects) {
  ASSERT_EQ(screen_.tabs.size(), 3u);
  EXPECT_EQ(screen_.tabs[0]->name, u"Units");
  EXPECT_EQ(screen_.tabs[1]->name, u"Air Groups");
  EXPECT_EQ(screen_.tabs[2]->name, u"AOG");
  EXPECT_EQ(screen_.tabs[0]->tables[0]->columns.size(), 10u);
  EXPECT_EQ(screen_.tabs[1]->tables[0]->columns.size(), 9u);
  EXPECT_EQ(screen_.tabs[2]->tables[0]->columns[2]->heading, u" Nation");
  for (const auto& tab : screen_.tabs) EXPECT_EQ(tab->tables[0]->TableId(), 0);
}

// The filter bar holds the filters that the tables attach by definition, as (tab, column, caption).
TEST_F(ArrivalTablesTest, EveryAttachedFilterStandsInTheFilterBar) {
  using Text = CRFilters<CRStr<CRColumn>>;
  using Click = CRClickFunc<Text>;
  std::vector<std::tuple<int, int, std::u16string>> inBar;
  for (int tab = 0; tab < 3; ++tab) {
    const auto& columns = screen_.tabs[tab]->tables[0]->columns;
    for (int c = 0; c < std::ssize(columns); ++c) {
      const Text* column = dynamic_cast<const Text*>(columns[c].get());
      if (column == nullptr) column = dynamic_cast<const Click*>(columns[c].get());
      // Columns that carry no filters fail the casts and are passed over.
      if (column == nullptr) continue;
      for (const auto& filter : column->Filters()) {
        if (filter->shownInBar) inBar.emplace_back(tab, c, filter->caption);
      }
    }
  }
  EXPECT_THAT(
      inBar,
      ElementsAre(std::tuple(0, 0, u"Nation"), std::tuple(0, 2, u"Formation Type"), std::tuple(0, 6, u"Transfer"),
                  std::tuple(1, 0, u"Nation"), std::tuple(1, 3, u"Plane Type"), std::tuple(1, 6, u"Transfer"),
                  std::tuple(2, 2, u"Nation"), std::tuple(2, 3, u"Size"), std::tuple(2, 4, u"Transfer")));
}

TEST_F(ArrivalTablesTest, AReinforcementAndItsScheduledMovesEachGetARowUnderTheirTurn) {
  const UnitId unit = AddDivision(kSideAxis, {5, 5});
  unit_s& record = gUnits[unit];
  record.delay = 3;
  record.theaterBox = 0;
  // A turn of 0 marks an unused slot, and 45 lies past the last turn; neither gives a row.
  record.withTurn = {20, 25, 30, 45, 0};
  // A move starts from the destination of the slot before it, even where that is a code and not a
  // box: the removal on turn 30 comes from kDestinationDisband. The first move starts from
  // theaterBox.
  record.withDest = {2, kDestinationDisband, kDestinationRemove, 4, 0};
  const UnitId late = AddDivision(kSideAxis, {6, 6});
  gUnits[late].delay = 31;  // arrives past the last turn: nothing of it is listed
  gUnits[late].withTurn[0] = 12;
  AddDivision(kSideSoviet, {15, 15});

  const CRTable& table = Table(0);
  EXPECT_THAT(Rows(table, 6),
              ElementsAre(ElementsAre(unit, 13, kArrivalReinforcement, kDestinationNoBox, 0),
                          ElementsAre(unit, 20, kArrivalTransfer, 0, 2),
                          ElementsAre(unit, 25, kArrivalDisband, 2, kDestinationNoBox),
                          ElementsAre(unit, 30, kArrivalRemove, kDestinationDisband, kDestinationNoBox)));
  // The turn is also the last element, which orders the rows.
  EXPECT_EQ(table.rows[0].back(), 13);
  EXPECT_EQ(table.rows[0].size(), 11u);
}

TEST_F(ArrivalTablesTest, ArrivedAndTransitingUnitsTakeTheirKindAndHex) {
  const UnitId arrived = AddDivision(kSideAxis, {5, 7});
  gUnits[arrived].unitArrived = 1;
  const UnitId moving = AddDivision(kSideAxis, {6, 6});
  gUnits[moving].delay = 2;
  // Transfer boxes are stored one higher than the box number, with 0 for no transfer: 3 and 5
  // appear in the row as 2 and 4.
  gUnits[moving].transferFromBox = 3;
  gUnits[moving].transferToBox = 5;
  gUnits[moving].theaterBox = 4;
  const UnitId landing = AddDivision(kSideAxis, {7, 7});
  gUnits[landing].delay = 1;
  gUnits[landing].theaterBox = 0;
  gUnits[landing].ax = 12;
  gUnits[landing].ay = 9;

  const CRTable& table = Table(0);
  EXPECT_THAT(Rows(table, 6), ElementsAre(ElementsAre(arrived, 10, kArrivalArrived, kDestinationNoBox, 0),
                                          ElementsAre(moving, 12, kArrivalInTransit, 2, 4),
                                          ElementsAre(landing, 11, kArrivalReinforcement, kDestinationNoBox, 0)));
  // A hex is packed as x * 1000 + y, so (5, 7) gives 5007. The landing unit shows its ax and ay,
  // 12009, and not the (7, 7) it was placed at; the unit in transfer shows 0.
  EXPECT_EQ(table.rows[0][9], 5007);
  EXPECT_EQ(table.rows[1][9], 0);
  EXPECT_EQ(table.rows[2][9], 12009);
  EXPECT_EQ(OnArrivalHexClick(moving), 0);  // no hex: nothing happens
}

TEST_F(ArrivalTablesTest, AnAogWaitingInABoxHasNoArrivalRowAndLeavesFromThatBox) {
  gAirDivs.divs.resize(2);
  airDiv_c& div = gAirDivs.divs[1];
  div.player = kSideAxis;
  div.nat = 1;
  div.level = 2;
  // The delay of 1005 stands for waiting in box 5, where the move on turn 15 then starts.
  // Destination 0 is a real box, since a slot is empty by its turn and not by its destination.
  div.delay = 1005;
  div.withTurn = {15, 0, 0, 0, 0};
  div.withDest = {0, 0, 0, 0, 0};

  EXPECT_THAT(Rows(Table(2), 4), ElementsAre(ElementsAre(1, 15, kArrivalTransfer, 5, 0)));
}

TEST_F(ArrivalTablesTest, KindTexts) {
  EXPECT_EQ(ArrivalKindText(kArrivalInTransit), u"In Transfer");
  EXPECT_EQ(ArrivalKindShortText(kArrivalInTransit), u"In Trans");
  EXPECT_EQ(ArrivalKindText(kArrivalRemove), u"Remove");
  EXPECT_EQ(ArrivalKindShortText(kArrivalDisband), u"Disb");
}

class TransferHistoryTest : public GameTest {
 protected:
  TransferHistoryTest() {
    gGame.turn = 10;
    gGame.lastTurn = 40;
  }
};

TEST_F(TransferHistoryTest, AnArrivalThenTheScheduledMovesByTurnEachFromThePreviousDestination) {
  unit_s unit{};
  unit.theaterBox = 1;
  // Entries come out by turn, but their origin goes by slot: the disbanding on turn 15 sits in
  // slot 1 and leaves from 3, the destination of slot 0, although that move comes later, on turn
  // 30. Turn 50 is past the last one and is dropped.
  unit.withTurn = {30, 15, 50, 0, 0};
  unit.withDest = {3, kDestinationDisband, 6, 0, 0};

  const std::vector<TransferEntry> history = BuildUnitTransferHistory(unit, true);
  // An entry holds kind, turn, origin, destination and slot, with -1 for no box or no slot.
  EXPECT_THAT(history,
              ElementsAre(TransferEntry{kArrivalArrived, 10, -1, 1, -1}, TransferEntry{kArrivalDisband, 15, 3, -1, 1},
                          TransferEntry{kArrivalTransfer, 30, 1, 3, 0}));
}

TEST_F(TransferHistoryTest, TransitBeatsADelayAndNothingScheduledLeavesOnlyTheArrival) {
  airGroup_s group{};
  group.delay = 2;
  // A box to come from outweighs the delay: the entry is a transfer from 4 - 1 = 3 to 1 - 1 = 0.
  // Once this field is 0, the same delay means a reinforcement bound for theaterBox.
  group.transferFromBox = 4;
  group.transferToBox = 1;
  EXPECT_THAT(BuildAirGroupTransferHistory(group, false), ElementsAre(TransferEntry{kArrivalInTransit, 12, 3, 0, -1}));
  group.transferFromBox = 0;
  group.theaterBox = 2;
  EXPECT_THAT(BuildAirGroupTransferHistory(group, false),
              ElementsAre(TransferEntry{kArrivalReinforcement, 12, -1, 2, -1}));
  group.delay = 0;
  EXPECT_TRUE(BuildAirGroupTransferHistory(group, false).empty());
}

TEST_F(TransferHistoryTest, ClearingASlotMovesTheLaterOnesUp) {
  using Slots = Array<std::int16_t, kTransferSlots>;
  struct Case {
    int slot;
    Slots turns;
    Slots expected;
  };
  // In the first case the 8 goes, 12 moves into its place and a 0 fills the end. Clearing the last
  // slot just zeroes it.
  const Case cases[] = {
      {1, {5, 8, 12, 0, 0}, {5, 12, 0, 0, 0}},
      {4, {5, 8, 12, 7, 9}, {5, 8, 12, 7, 0}},
      {7, {5, 8, 12, 7, 9}, {5, 8, 12, 7, 9}},  // no such slot
  };
  for (const Case& c : cases) {
    Slots turns = c.turns;
    Slots destinations = c.turns;  // moved alike
    ClearScheduledTransfer(turns, destinations, c.slot);
    EXPECT_EQ(turns, c.expected) << "slot " << c.slot;
    EXPECT_EQ(destinations, c.expected) << "slot " << c.slot;
  }
}

}  // namespace
}  // namespace qv
