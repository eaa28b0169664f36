/*
 * Checks the lines that WithdrawalScheduleLines builds from the global unit records: a heading for
 * a unit with something scheduled, followed by its arrivals, withdrawals and renames. The argument
 * picks a side, and 0 takes both. The heading counts as a line, so a unit with one event gives
 * two. The last test covers ClearAllWithdrawals, which must leave the schedule slots alone.
 */
#include "game/editor/withdrawal_schedule.h"

#include <gmock/gmock.h>

#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr NationId kUssr = 12;

class WithdrawalSchedule : public GameTest {
 protected:
  WithdrawalSchedule() {
    AddNations();
    gGame.lastTurn = 20;
    gTheaterBoxes.resize(4);
  }

  // Player and nation are set outright because the list depends on them: player 0 keeps an
  // ordinary unit out, and the nation decides its place in the order.
  static UnitId Unit(std::string_view name, Side side, NationId nation) {
    const UnitId id = AddDivision(side, {50, 50});
    gUnits[id].name = name;
    gUnits[id].player = static_cast<int16_t>(side);
    gUnits[id].nat = static_cast<int16_t>(nation);
    return id;
  }
};

TEST_F(WithdrawalSchedule, ListsOnlyUnitsWithSomethingScheduledInTheScenario) {
  const UnitId arriving = Unit("Arriving", kSideAxis, kNationGermany);
  gUnits[arriving].delay = 5;
  const UnitId late = Unit("Late", kSideAxis, kNationGermany);
  // A delay equal to lastTurn is already outside the scenario, so this arrival is not listed.
  gUnits[late].delay = 20;
  const UnitId nobody = Unit("Nobody", kSideAxis, kNationGermany);
  // This unit has a withdrawal on turn 3, but belongs to no player. That leaves only the first
  // unit, with its heading and one arrival.
  gUnits[nobody].player = 0;
  gUnits[nobody].withTurn[0] = 3;

  const std::vector<ScheduleLine> lines = WithdrawalScheduleLines(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].heading);
  EXPECT_EQ(lines[0].unit, arriving);
  EXPECT_EQ(lines[1].turn, 5);
  EXPECT_EQ(lines[1].what, u"arrives to");
  EXPECT_EQ(lines[1].target, u"Eastern Front (MAP)");
}

TEST_F(WithdrawalSchedule, ShowsTheSlotsUpToTheFirstEmptyOneWithTheirDestinations) {
  const UnitId id = Unit("Leaving", kSideSoviet, kUssr);
  unit_s& unit = gUnits[id];
  unit.withTurn[0] = 4;
  unit.withDest[0] = kDestinationDisband;
  unit.withTurn[1] = 6;
  unit.withDest[1] = kDestinationRemove;
  unit.withTurn[2] = 8;
  // Destination 0 is the map, so the unit comes back rather than leaves and the line reads
  // "arrives to".
  unit.withDest[2] = 0;
  unit.withTurn[4] = 10;  // after an empty slot: not shown
  unit.withDest[4] = kDestinationRemove;

  const std::vector<ScheduleLine> lines = WithdrawalScheduleLines(0);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].target, u"DISBANDED (101)");
  EXPECT_EQ(lines[2].target, u"REMOVED (102)");
  EXPECT_EQ(lines[3].turn, 8);
  EXPECT_EQ(lines[3].what, u"arrives to");
  // The front is named after the enemy of the unit's side: "German Front" for a Soviet unit,
  // "Eastern Front" for an Axis one. A withdrawal slot adds the destination's number, which a
  // plain arrival does not have.
  EXPECT_EQ(lines[3].target, u"German Front (MAP) (0)");
}

TEST_F(WithdrawalSchedule, ANegativeDestinationNamesTheFrontWithoutSayingWhatHappens) {
  const UnitId id = Unit("Leaving", kSideAxis, kNationGermany);
  gUnits[id].withTurn[0] = 4;
  // -1 is neither the map, a box nor one of the special destinations. The line gets no wording for
  // the event, but still shows the front and the raw number.
  gUnits[id].withDest[0] = -1;

  const std::vector<ScheduleLine> lines = WithdrawalScheduleLines(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].what, u"");
  EXPECT_EQ(lines[1].target, u"Eastern Front (MAP) (-1)");
}

TEST_F(WithdrawalSchedule, RenamesAreListedByTurnAndOnlyInsideTheScenario) {
  const UnitId base = Unit("Base", kSideAxis, kNationGermany);
  const UnitId onTime = Unit("Later Name", kSideAxis, kNationGermany);
  // An entry with renameUnit set is listed under the unit it renames, and its delay gives the
  // turn. Player 0 does not keep it out, unlike an ordinary unit.
  gUnits[onTime].renameUnit = base;
  gUnits[onTime].delay = 7;
  // Condition 2 puts "(WHEN DESTROYED)" at the end of the target.
  gUnits[onTime].renameCondition = 2;
  gUnits[onTime].player = 0;  // an entry, not a unit of its own
  const UnitId never = Unit("Never", kSideAxis, kNationGermany);
  gUnits[never].renameUnit = base;
  // Delay 0 is not a turn of the scenario, so this rename is dropped and only the heading and the
  // rename on turn 7 remain.
  gUnits[never].delay = 0;
  gUnits[never].player = 0;

  const std::vector<ScheduleLine> lines = WithdrawalScheduleLines(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].unit, base);
  EXPECT_EQ(lines[1].turn, 7);
  EXPECT_EQ(lines[1].what, u"renames to");
  EXPECT_TRUE(lines[1].target.starts_with(u"Later Name"));
  EXPECT_TRUE(lines[1].target.ends_with(u"(WHEN DESTROYED)"));
}

TEST_F(WithdrawalSchedule, TheSideFilterKeepsOneSideAndNationsComeInOrder) {
  const UnitId soviet = Unit("Soviet", kSideSoviet, kUssr);
  gUnits[soviet].delay = 2;
  const UnitId german = Unit("German", kSideAxis, kNationGermany);
  gUnits[german].delay = 2;
  const UnitId finn = Unit("Finn", kSideAxis, kNationFinland);
  gUnits[finn].delay = 2;

  // The same unit comes twice because its heading and its arrival are separate lines.
  EXPECT_THAT(WithdrawalScheduleLines(kSideSoviet),
              ElementsAre(Field(&ScheduleLine::unit, soviet), Field(&ScheduleLine::unit, soviet)));
  std::vector<UnitId> headings;
  for (const ScheduleLine& line : WithdrawalScheduleLines(kSideAxis)) {
    // Keeping only headings counts each unit once, so the order of the nations can be compared
    // directly.
    if (line.heading) headings.push_back(line.unit);
  }
  EXPECT_THAT(headings, ElementsAre(german, finn));  // Germany is nation 1, Finland 2
}

TEST_F(WithdrawalSchedule, ClearingWithdrawalsKeepsTheSchedules) {
  const UnitId id = Unit("Leaving", kSideAxis, kNationGermany);
  gUnits[id].withdrawTurn = 5;
  gUnits[id].withdraw = 1;
  gUnits[id].withTurn[0] = 5;
  // The withdrawal in progress is held in withdrawTurn and withdraw, apart from the planned slots
  // in withTurn. Only the first two are zeroed, and slot 0 keeps its turn 5.
  ClearAllWithdrawals();
  EXPECT_EQ(gUnits[id].withdrawTurn, 0);
  EXPECT_EQ(gUnits[id].withdraw, 0);
  EXPECT_EQ(gUnits[id].withTurn[0], 5);
}

}  // namespace
}  // namespace qv
