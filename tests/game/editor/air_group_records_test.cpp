/*
 * Checks the editor's work on air group records: cut, copy and paste of slots, night missions, the
 * pilot table with its experience balancing, and the turns and destinations of a schedule. The
 * fixture supplies a group with a base and aircraft; tests that need an exact set of pilots take a
 * separate slot above 3000 and create them through Pilot. Each pilot record names its owner, so
 * moving a group also means rewriting pilot records.
 */
#include "game/editor/air_group_records.h"

#include <gmock/gmock.h>

#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/pilot.h"
#include "game/editor/unit_records.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;

class AirGroupRecords : public GameTest {
 protected:
  AirGroupRecords() {
    AddNations();
    AddLand({40, 40}, {60, 60}, kSideAxis);
    const UnitId corps = AddHq("XXXIX Corps", kSideAxis, {50, 50});
    base = AddAirBase(AddCity("Minsk", {45, 45}, kSideAxis), corps);
    model = AddAircraft("Bf 109F");
    group = AddAirGroup("JG 51", model, base);
  }

  PilotId Pilot(AirGroupId owner, int exp, bool historical = false, int status = kPilotReady) {
    // Ids rise in the order of the calls, which the tests on listing and balancing build on.
    const PilotId id = nextPilot++;
    gPilots[id] = {};
    gPilots[id].group = static_cast<int16_t>(owner);
    gPilots[id].exp = static_cast<uint8_t>(exp);
    gPilots[id].historical = historical ? 1 : 0;
    gPilots[id].status = static_cast<uint8_t>(status);
    return id;
  }

  UnitId base = 0;
  AircraftId model = 0;
  AirGroupId group = 0;
  PilotId nextPilot = 60000;  // above what the fixture's groups use
};

TEST_F(AirGroupRecords, PasteAfterCutMovesTheGroupWithItsPilots) {
  constexpr AirGroupId kTarget = 3000;
  const PilotId pilot = Pilot(group, 70);
  AirGroupMarks marks{.cut = group};
  PasteAirGroup(kTarget, marks);
  EXPECT_EQ(gAirGroups[kTarget].name.view(), "JG 51");
  EXPECT_TRUE(IsFreeAirGroupSlot(group));
  EXPECT_EQ(gAirGroups[group].base, 0);
  EXPECT_EQ(gPilots[pilot].group, kTarget);
  // The mark is used up, since the source slot no longer holds a group to paste.
  EXPECT_EQ(marks.cut, 0);
}

TEST_F(AirGroupRecords, PasteAfterCopyLeavesTwoEqualRecordsAndThePilotsWhereTheyWere) {
  constexpr AirGroupId kTarget = 3000;
  const PilotId pilot = Pilot(group, 70);
  AirGroupMarks marks{.copy = group};
  PasteAirGroup(kTarget, marks);
  EXPECT_EQ(gAirGroups[kTarget].name.view(), gAirGroups[group].name.view());
  EXPECT_EQ(gAirGroups[kTarget].base, gAirGroups[group].base);
  EXPECT_EQ(gPilots[pilot].group, group);
  EXPECT_EQ(marks.copy, 0);

  AirGroupMarks onZero{.copy = group};
  PasteAirGroup(0, onZero);  // slot 0 takes nothing and keeps the mark
  EXPECT_TRUE(IsFreeAirGroupSlot(0));
  EXPECT_EQ(onZero.copy, group);
}

TEST_F(AirGroupRecords, ASlotNamedWithOneBlankIsFree) {
  constexpr AirGroupId kSlot = 3001;
  gAirGroups[kSlot].name = " ";
  EXPECT_TRUE(IsFreeAirGroupSlot(kSlot));
  gAirGroups[kSlot].name = "x";
  EXPECT_FALSE(IsFreeAirGroupSlot(kSlot));
  gAirGroups[kSlot].name = "";
  // A free slot needs a blank name and no size: here the name is empty, but the flight size keeps
  // the slot taken.
  gAirGroups[kSlot].type = kAirSizeFlight;
  EXPECT_FALSE(IsFreeAirGroupSlot(kSlot));
}

TEST_F(AirGroupRecords, NightMissionsCycleAndReconFliesByDayOnly) {
  gAirGroups[group].nightFly = kFlyDayAndNight;
  StepNightMissions(group);
  EXPECT_EQ(gAirGroups[group].nightFly, kFlyNightOnly);
  StepNightMissions(group);
  // Three steps make the full round back to day and night.
  StepNightMissions(group);
  EXPECT_EQ(gAirGroups[group].nightFly, kFlyDayAndNight);
  gAircraft[model].type = kAircraftRecon;
  StepNightMissions(group);
  EXPECT_EQ(gAirGroups[group].nightFly, kFlyDayOnly);
}

TEST_F(AirGroupRecords, TheTableListsHistoricalPilotsFirst) {
  constexpr AirGroupId kOwner = 3002;
  const PilotId plain = Pilot(kOwner, 50);
  const PilotId gone = Pilot(kOwner, 50, false, kPilotNone);
  const PilotId ace = Pilot(kOwner, 90, true);
  const PilotId coming = Pilot(kOwner, 60, true, kPilotNone);
  // Absent like gone, but the delay means he is still to arrive, so he is listed; he does not
  // count as active yet.
  gPilots[coming].delay = 3;
  // plain has the lowest id and still comes last, behind both historical pilots.
  EXPECT_THAT(ListedPilots(kOwner), ElementsAre(ace, coming, plain));
  EXPECT_EQ(CountActivePilots(kOwner), 2);
  (void)gone;

  SetPilotDelay(coming, 0);
  EXPECT_EQ(gPilots[coming].status, kPilotReady);
  SetPilotDelay(coming, 255);  // out of range: kept
  EXPECT_EQ(gPilots[coming].delay, 0);
}

TEST_F(AirGroupRecords, BalancingBringsTheAverageToTheGroupsExperience) {
  constexpr AirGroupId kOwner = 3003;
  gAirGroups[kOwner].exp = 60;
  gAirGroups[kOwner].pilotNum = 4;  // every pilot may be adjusted
  Pilot(kOwner, 90, true);          // a present historical pilot stays as he is
  const PilotId a = Pilot(kOwner, 40);
  const PilotId b = Pilot(kOwner, 40);
  const PilotId c = Pilot(kOwner, 40);
  // Pilots are taken in turn, and each adjusted one gets what the running sum lacks to reach the
  // count so far times 60. The first two pilots' surplus and shortfall thus carry over to those
  // after them.
  BalancePilotExperience(kOwner);
  EXPECT_EQ(gPilots[a].exp, 40);  // the first is never adjusted
  EXPECT_EQ(gPilots[b].exp, 50);  // 3 x 60 - (90 + 40)
  EXPECT_EQ(gPilots[c].exp, 60);  // 4 x 60 - (90 + 40 + 50): the average is now the group's
}

TEST_F(AirGroupRecords, ScheduleTurnsKeepTheirOrderAndOnlyGroupsAreBounded) {
  const int16_t turns[kTransferSlots] = {5, 10, 0, 0, 0};
  EXPECT_EQ(CheckScheduleTurn(turns, 1, 0, true), WithdrawalTurnCheck::Clear);
  // A turn must lie strictly between its neighbours: 5 equals the slot before, and 10 in slot 0
  // equals the slot after. A 0 empties the slot and is exempt.
  EXPECT_EQ(CheckScheduleTurn(turns, 1, 5, true), WithdrawalTurnCheck::Refused);
  EXPECT_EQ(CheckScheduleTurn(turns, 0, 10, true), WithdrawalTurnCheck::Refused);
  // 300 is past the bound for a group; with the flag off it passes, and a destination has to be
  // asked for next.
  EXPECT_EQ(CheckScheduleTurn(turns, 2, 300, true), WithdrawalTurnCheck::Refused);
  EXPECT_EQ(CheckScheduleTurn(turns, 2, 300, false), WithdrawalTurnCheck::AskDestination);

  gTheaterBoxes.resize(4);
  gTheaterBoxes[1].player = kSideAxis;
  gTheaterBoxes[2].player = kSideSoviet;
  const int16_t destinations[kTransferSlots] = {1, 0, 0, 0, 0};
  EXPECT_TRUE(ScheduleDestinationFits(destinations, kSideAxis, 0, 1));
  // Box 2 belongs to the other side, and 99 below lies beyond the four boxes. Disband and remove
  // are values of their own that need no box.
  EXPECT_FALSE(ScheduleDestinationFits(destinations, kSideAxis, 0, 2));
  EXPECT_FALSE(ScheduleDestinationFits(destinations, kSideAxis, 1, 1));  // the previous slot's box again
  EXPECT_TRUE(ScheduleDestinationFits(destinations, kSideAxis, 1, kDestinationDisband));
  EXPECT_TRUE(ScheduleDestinationFits(destinations, kSideAxis, 1, kDestinationRemove));
  EXPECT_FALSE(ScheduleDestinationFits(destinations, kSideAxis, 1, 99));
}

}  // namespace
}  // namespace qv
