/*
 * Steps the game turn by turn and checks what falls due in the AOG records: arrivals, renames,
 * withdrawals and disbandments. A test writes turns and destinations into the records, calls
 * NextTurn, and reads the effect from the log and from the links between AOGs and groups. The game
 * starts on turn 50, so entries dated 51 run in the first call. The last test leaves the turn
 * alone and calls the staff flight rule directly.
 */
#include <gmock/gmock.h>

#include "game/air/aog/membership.h"
#include "game/theatre/theater_box.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AogSchedule : public AogTest {
 protected:
  AogSchedule() {
    gTheaterBoxes.resize(kBoxSlots);
    for (BoxId box : {kBoxAxisReserve, kBoxSovietReserve}) {
      gTheaterBoxes[box].number = box;
      gTheaterBoxes[box].player = box == kBoxAxisReserve ? kSideAxis : kSideSoviet;
      gTheaterBoxes[box].active = true;
    }
    gTheaterBoxes[kBoxItaly].name = u"Italy";
  }

  // What the logistics phases of the next turn do with the AOGs.
  static void NextTurn() {
    ++gGame.turn;
    for (Side side : kPlayingSides) {
      ArriveAirDiv(side);
      gAirDivs.RunWithdrawals(side);
    }
  }

  const UnitId base = AddAirfield("Pskov", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
};

TEST_F(AogSchedule, ArrivalsRenamesAndWithdrawalsAreLoggedOnTheirTurns) {
  const AirDivId coming = AddAirDiv(u"KG 1", kLowLevel);
  Div(coming).delay = 2;
  const AirDivId never = AddAirDiv(u"KG 2", kLowLevel);
  Div(never).delay = 250;
  const AirDivId wing = AddAirDiv(u"ZG 1", kLowLevel, fleet);
  const AirGroupId group = AddGroupTo(wing, "I./ZG 1", fighter, base);
  gAirTypes[3].name = "GE S-E Fighter";
  // Two entries are due on 51 and run in list order within one turn, although the entry for 53
  // stands between them.
  Div(wing).renames = {{u"SKG 210", 51}, {u"JG 4", 53}, {u"JG 3", 51}};
  // The second entry for 52 has to wait a turn: the wing goes to Italy on 52, returns on 53, is
  // disbanded on 54 and arrives again on 55.
  Div(wing).withTurn = {52, 52, 54, 55};
  Div(wing).withDest = {kBoxItaly, kBoxMap, kDestinationRemove, kBoxMap};

  NextTurn();
  EXPECT_THAT(TakeLog(LogCategory::Rename), ElementsAre(u"Air Operation Group 'ZG 1' RENAMED TO 'SKG 210'",
                                                        u"Air Operation Group 'SKG 210' RENAMED TO 'JG 3'"));
  EXPECT_THAT(Div(wing).allowedProfiles, ElementsAre(3));
  EXPECT_THAT(TakeLog(LogCategory::Arrival), IsEmpty());

  NextTurn();
  EXPECT_THAT(TakeLog(LogCategory::Arrival),
              ElementsAre(u"Air Operational Group KG 1 ARRIVED", u"JG 3 air operational group WITHDRAWN to Italy "));
  EXPECT_TRUE(Div(coming).arrived);
  EXPECT_EQ(Div(wing).delay, 1002);
  EXPECT_THAT(Div(fleet).groups, ElementsAre(group));
  EXPECT_THAT(Div(fleet).children, IsEmpty());

  NextTurn();
  EXPECT_THAT(TakeLog(LogCategory::Arrival), ElementsAre(u"JG 4 air operational group ARRIVED from Italy"));
  // The flag lasts for the turn of the arrival.
  EXPECT_FALSE(Div(coming).arrived);

  for (int i = 0; i < 3; ++i) NextTurn();
  EXPECT_THAT(TakeLog(LogCategory::Arrival),
              ElementsAre(u"JG 4 air operational group DISBANDED", u"JG 4 air operational group ARRIVED"));
  EXPECT_EQ(Div(wing).delay, 0);
  // Six turns have passed and the delay is still 250, so this value is not counted down.
  EXPECT_EQ(Div(never).delay, 250);
}

TEST_F(AogSchedule, AnArmyLevelAogLeavesItsCommandToTheNearestOrToTheReserve) {
  const AirDivId far = AddAirArmy("Far", {55, 20});
  // Nine hexes from the fleet's HQ against 34 for the other, and created later, so distance must
  // decide.
  const AirDivId near = AddAirArmy("Near", {30, 20});
  const AirDivId wing = AddAirDiv(u"JG 54", kLowLevel, fleet);
  const AirGroupId own = AddGroupTo(fleet, "Own", fighter, base);
  AddGroupTo(wing, "Wing", fighter, base);
  AddGroupTo(far, "Far", fighter, AddAirfield("Far", {56, 20}));
  AddGroupTo(near, "Near", fighter, AddAirfield("Near", {31, 20}));
  for (AirDivId div : {fleet, far, near}) Div(div).withDest = {kDestinationDisband};
  Div(fleet).withTurn = {51};
  Div(far).withTurn = Div(near).withTurn = {52};

  NextTurn();
  EXPECT_EQ(gAirGroups[own].airDivIndex, near);
  EXPECT_EQ(Div(wing).parent, near);

  // Both remaining army-level AOGs leave on 52, so no heir is left and the group goes to the
  // reserve box.
  NextTurn();
  EXPECT_EQ(gAirGroups[own].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(Div(wing).parent, near);
}

TEST_F(AogSchedule, ANewGuardsDivisionConvertsGroupsUpToItsQuota) {
  const UnitId field = AddAirfield("Kalinin", {70, 20}, kSideSoviet);
  const AircraftId yak = AddAircraft("Yak", kAircraftFighter, kNationSovietUnion);
  const AirDivId corps = AddAirDiv(u"1 IAK", kAirDivCorpsLevel, 0, kSideSoviet);
  const AirDivId division = AddAirDiv(u"220 IAD", kLowLevel, 0, kSideSoviet);
  std::vector<AirGroupId> groups;
  for (int i = 0; i < 4; ++i) groups.push_back(AddGroupTo(0, "IAP", yak, field));
  const auto guards = [&] {
    std::vector<int> flags;
    for (AirGroupId group : groups) flags.push_back(gAirGroups[group].guards);
    return flags;
  };
  gAirGroups[groups[1]].guards = 1;
  Div(corps).renames = {{u"1 GIAK", 51}};
  Div(division).renames = {{u"1 GIAD", 52}};

  NextTurn();
  EXPECT_TRUE(Div(corps).guards);
  EXPECT_THAT(guards(), ElementsAre(0, 1, 0, 0));
  NextTurn();
  // The group that was already guards counts towards the quota of three, so two of the other three
  // are converted, in the order of their numbers.
  EXPECT_THAT(guards(), ElementsAre(1, 1, 1, 0));
}

TEST_F(AogSchedule, AStaffFlightBringsItsWingIntoPlay) {
  const AirDivId waiting = AddAirDiv(u"JG 5", kLowLevel);
  Div(waiting).delay = 250;
  // The first name wakes the waiting AOG, and the second finds none and gets a new one. The third
  // is no staff flight and the last names no wing, so they add nothing.
  for (const char* name : {"Stab/JG 5", "Stab/JG 6", "I./JG 7", "Stab/"}) {
    const AirGroupId group = AddGroupTo(0, name, fighter, 0);
    gAirGroups[group].theaterBox = kBoxAxisReserve;
    gAirDivs.EnsureStabAirDiv(group);
  }
  EXPECT_EQ(Div(waiting).delay, 0);
  ASSERT_EQ(gAirDivs.Count(), waiting + 2);
  EXPECT_EQ(Div(waiting + 1).name, u"JG 6");
  EXPECT_EQ(Div(waiting + 1).player, kSideAxis);
}

}  // namespace
}  // namespace qv
