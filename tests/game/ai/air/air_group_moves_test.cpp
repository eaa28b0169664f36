/*
 * Checks how air groups pass between the reserve box and the map: release to a base, transfer
 * between bases, distribution to a command, and the upkeep that rests, withdraws or disbands them.
 * Most tests put groups in the reserve through the fixture, set the one field that decides the
 * case, and call the rule on both sides of its limit. The rules read shared global tables and the
 * current side and date, so a test for the Soviets has to switch the side before it calls them.
 */
#include "game/ai/air/air_group_moves.h"

#include <gtest/gtest.h>

#include "game/ai/air/air_group_states.h"
#include "game/ai/assists/aircraft_counts.h"
#include "game/ai/front/front_records.h"
#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/nation.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/economy/pilot_training.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// Both stock models date from January 1941 and the game from July 1941, so they are six months old
// and pass the age limit unless a test changes their dates.
class AirGroupMoves : public AogTest {
 protected:
  AirGroupMoves() {
    gGame.side = kSideAxis;
    ClearFrontPicture();
    SetDate(1941, 7, 1);
    gAircraft[fighter].year = gAircraft[bomber].year = 1941;
    gAircraft[fighter].month = gAircraft[bomber].month = 1;
  }

  // A group of the model in the side's reserve box, of 30 ready aircraft.
  AirGroupId AddReserveGroup(std::string_view name, AircraftId model, Side side = kSideAxis) {
    // The group needs a base of its own side to be created; the fields below are set after it is
    // sent to the reserve, so they hold whatever that step leaves in them.
    const AirGroupId group = AddAirGroup(name, model, side == kSideAxis ? base : sovietBase, 30);
    SendAirGroupToReserve(group);
    gAirGroups[group].delay = 0;  // it has been there a while
    gAirGroups[group].type = kAirSizeSquadron;
    gAirGroups[group].ready = 30;
    gAirGroups[group].exp = 60;
    return group;
  }

  const UnitId base = AddAirfield("Field", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const UnitId sovietBase = AddAirfield("Pole", {80, 20}, kSideSoviet);
};

TEST_F(AirGroupMoves, AFittingReserveGroupFliesToTheBaseUnderTheCommand) {
  const AirGroupId group = AddReserveGroup("I./JG 3", fighter);
  gAIAirReserveAircraft = 100;
  gAIAirDeployedAircraft = 50;
  // The result is a measure of the strength sent, not a count of groups: 30 aircraft give 2. The
  // two running totals shift by the aircraft themselves, 100 - 30 = 70 in reserve and 50 + 30 = 80
  // deployed.
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, Div(fleet).hq), 2) << "30 aircraft";
  EXPECT_EQ(gAirGroups[group].theaterBox, kBoxMap);
  EXPECT_EQ(gAirGroups[group].base, base);
  EXPECT_EQ(gAirGroups[group].traveled, 1);
  EXPECT_EQ(gAirGroups[group].airDivIndex, fleet);
  EXPECT_EQ(GetAirGroupHq(group), Div(fleet).hq);
  EXPECT_EQ(gAIAirReserveAircraft, 70);
  EXPECT_EQ(gAIAirDeployedAircraft, 80);
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, Div(fleet).hq), 0) << "one group a call, and none is left";
}

TEST_F(AirGroupMoves, NoGroupLeavesTheReserveForABaseTheSideDoesNotHold) {
  AddReserveGroup("I./JG 3", fighter);
  gHexControl[Hex{20, 20}].controller = kSideSoviet;
  // The command can be given as a negated air command id, as here, or as the unit id of its HQ, as
  // in the test above.
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, -fleet), 0);
  gHexControl[Hex{20, 20}].controller = kSideAxis;
  EXPECT_EQ(ReleaseReserveAirGroup(base, 3, -fleet), 0) << "no bomber in the reserve";
  // The same group leaves once the hex is held again and the type fits, which shows that nothing
  // else held it back in the two calls before.
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, -fleet), 2);
}

TEST_F(AirGroupMoves, TheReserveSizeAndTheSovietExperienceFloorTruncateTheirFractions) {
  const AirGroupId small = AddReserveGroup("I./JG 3", fighter);
  gAirGroups[small].type = kAirSizeFlight;
  // An authorised size of 3 halves to 1.5, cut to 1, so a single ready aircraft is enough to be
  // released.
  gAirTypes[gAircraft[fighter].airProfile].toeSize[0][kAirSizeFlight] = 3;
  gAirGroups[small].ready = 1;  // half of three is one
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, -fleet), 1);

  gGame.side = kSideSoviet;
  const AircraftId yak = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  gAircraft[yak].year = 1941;
  const AirDivId airArmy = AddAirArmy("3rd Air Army", {81, 20}, kSideSoviet);
  const AirGroupId group = AddReserveGroup("1 IAP", yak, kSideSoviet);
  // The second index follows the quarter of the year: the July date reads entry 2, and the January
  // date in a later test reads entry 0.
  gNations[kNationSovietUnion].airMorale[1941][2] = 60;
  // Experience 57 passes a floor of 50 + 5 = 55. The cut quotient matters: 10 / 3 gives 3, and a
  // reserve of 3 is not below it, though it would be below 3.33.
  gAirGroups[group].exp = 57;
  gAIAirReserveAircraft = 3;
  gAIAirDeployedAircraft = 10;
  EXPECT_EQ(ReleaseReserveAirGroup(sovietBase, 1, -airArmy), 2)
      << "a reserve of 3 is not below 10 / 3, so the floor of 50 rises by 5 only";
}

TEST_F(AirGroupMoves, OldModelsAndObsoleteTypesStayInTheReserve) {
  const AircraftId rz = AddAircraft("R-Z");
  gAircraft[rz].year = 1941;
  AddReserveGroup("Old", rz);
  const AirGroupId group = AddReserveGroup("I./JG 3", fighter);
  gAircraft[fighter].year = 1940;
  // Against July 1941, June 1940 is 13 months back and too old, while July 1940 is 12 and still
  // allowed.
  gAircraft[fighter].month = 6;
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, -fleet), 0) << "13 months old";
  gAircraft[fighter].month = 7;
  EXPECT_EQ(ReleaseReserveAirGroup(base, 1, -fleet), 2) << "12 months old";
  // Two groups wait in the reserve, so the base is checked to show that the fighters were released
  // and not the R-Z group.
  EXPECT_EQ(gAirGroups[group].base, base);
}

TEST_F(AirGroupMoves, AGroupKeepsItsBaseWithinTenHexStepsAndFliesByTheReserveBeyond) {
  const UnitId near = AddAirfield("Near", {30, 20});
  const UnitId far = AddAirfield("Far", {31, 20});
  const AirGroupId group = AddGroupTo(fleet, "I./JG 3", fighter, base);
  // A pending transfer is cancelled even when the group stays where it is, since the new base is
  // only 10 steps away.
  gAirGroups[group].transferTo = static_cast<std::int16_t>(far);
  MoveAirGroupToBase(group, near, fleet, Div(fleet).hq);
  EXPECT_EQ(gAirGroups[group].base, base);
  EXPECT_EQ(gAirGroups[group].transferTo, 0);
  // At 11 steps the group goes through the reserve and back to the map within one call, and its
  // distance flown is set anew instead of added to 500.
  gAirGroups[group].traveled = 500;
  MoveAirGroupToBase(group, far, fleet, Div(fleet).hq);
  EXPECT_EQ(gAirGroups[group].base, far);
  EXPECT_EQ(gAirGroups[group].theaterBox, kBoxMap);
  EXPECT_EQ(gAirGroups[group].traveled, 1);
  EXPECT_EQ(gAirGroups[group].airDivIndex, fleet);
}

TEST_F(AirGroupMoves, ACommandGetsAtMostThreeReserveGroupsAtATime) {
  // The front record ties the command to the front; here one HQ serves as both its ground and its
  // air headquarters.
  gFrontRecords[1].hq = Div(fleet).hq;
  gFrontRecords[1].airHq = Div(fleet).hq;
  EXPECT_EQ(DistributeAirGroupsOfCommand(1, 1, 0), 0) << "nothing in the reserve";
  // Five groups wait, so the limit of three decides the result and not the supply of groups.
  for (int i = 0; i < 5; ++i) AddReserveGroup("JG", fighter);
  Div(fleet).assetPriority = 4;
  EXPECT_EQ(DistributeAirGroupsOfCommand(1, 1, 0), 3);
  EXPECT_EQ(Div(fleet).CountAirGroups(true), 3);
}

TEST_F(AirGroupMoves, OldSovietReserveGroupsAreDisbandedFrom1942AndReturnPilotsByTheirSkill) {
  gGame.side = kSideSoviet;
  gGame.turn = 10;
  const AircraftId old = AddAircraft("I-15", kAircraftFighter, kNationSovietUnion);
  const AirGroupId veterans = AddReserveGroup("1 IAP", old, kSideSoviet);
  const AirGroupId novices = AddReserveGroup("2 IAP", old, kSideSoviet);
  gAirGroups[novices].exp = 0;
  SetDate(1941, 12, 1);
  ManageAIAirGroupStates(kSideSoviet);
  EXPECT_EQ(gAirGroups[veterans].ready, 30) << "none in 1941";

  SetDate(1942, 1, 1);
  gNations[kNationSovietUnion].airMorale[1942][0] = 40;
  // New pilots have skill 40 in this quarter, and a group returns pilots in proportion to it: 30 x
  // 40/40 = 30, 30 x 20/40 = 15, and 30 x 0/40 = 0. Aircraft come back whatever the skill, 3 x 30
  // = 90.
  gAirGroups[veterans].exp = 40;
  const AirGroupId halfTrained = AddReserveGroup("3 IAP", old, kSideSoviet);
  gAirGroups[halfTrained].exp = 20;
  // Both pools are read just before the call, so the checks measure what the disbanding adds and
  // not the starting stock.
  const int pilots = gGame.pilotPool[kNationSovietUnion];
  const int aircraft = gAircraftPools[kNationSovietUnion][old];
  ManageAIAirGroupStates(kSideSoviet);
  EXPECT_EQ(gAirGroups[veterans].airType, 0) << "the record is cleared";
  EXPECT_EQ(gAirGroups[novices].airType, 0);
  EXPECT_EQ(gAircraftPools[kNationSovietUnion][old], aircraft + 90);
  EXPECT_EQ(gGame.pilotPool[kNationSovietUnion], pilots + 30 + 15)
      << "all pilots of a group as skilled as new pilots, half of one half as skilled, none of the untrained";
}

TEST_F(AirGroupMoves, TiredAxisGroupsRestAndDepletedOnesGoBackToTheReserve) {
  SetDate(1942, 6, 1);
  const AirGroupId tired = AddGroupTo(fleet, "I./JG 3", fighter, base);
  const AirGroupId fresh = AddGroupTo(fleet, "II./JG 3", fighter, base);
  const AirGroupId depleted = AddGroupTo(fleet, "III./JG 3", fighter, base);
  const AirGroupId harassers = AddGroupTo(fleet, "NSGr 1", AddAircraft("Go 145"), base);
  Div(fleet).assetPriority = 2;
  gGame.options[kSideAxis].computerRun = 1;
  // Tired and fresh have the same strength, so the low morale alone sends the first to rest; a
  // rested group gains 10 morale, from 20 to 30.
  gAirGroups[tired].ready = 20;
  gAirGroups[tired].morale = 20;
  gAirGroups[fresh].ready = 20;
  gAirGroups[depleted].ready = 9;  // of 40
  gAirGroups[harassers].ready = 20;
  ManageAIAirGroupStates(kSideAxis);
  EXPECT_EQ(gAirGroups[tired].restPct, 100);
  EXPECT_EQ(gAirGroups[tired].morale, 30);
  EXPECT_EQ(gAirGroups[fresh].restPct, 0);
  EXPECT_EQ(gAirGroups[fresh].upgradeAllow, 1);
  EXPECT_EQ(gAirGroups[depleted].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gAirGroups[harassers].nightFly, kFlyNightOnly);
  EXPECT_EQ(gAirGroups[fresh].nightFly, kFlyDayAndNight);
}

TEST_F(AirGroupMoves, HalfStrengthAndBulkFollowTheAuthorisedSizeAndTheAog) {
  const AirGroupId big = AddGroupTo(fleet, "I./KG 1", bomber, base);
  const AirGroupId small = AddGroupTo(fleet, "II./KG 1", bomber, base);
  gAirGroups[big].ready = 30;
  gAirGroups[small].ready = 10;
  // Three quarters of the command's ready aircraft still count as the bulk; 30 of 41 is about 73
  // percent and does not.
  EXPECT_TRUE(IsAirGroupBulkOfAirDiv(big)) << "30 of 40";
  gAirGroups[small].ready = 11;
  EXPECT_FALSE(IsAirGroupBulkOfAirDiv(big));
  gAirGroups[small].ready = 13;
  // True means that the group is below the limit for its side, so 13 fails and 12 passes.
  EXPECT_FALSE(IsAirGroupHalfStrength(small)) << "an Axis group needs 40 / 3 = 13";
  gAirGroups[small].ready = 12;
  EXPECT_TRUE(IsAirGroupHalfStrength(small));
  // Only the owner changes, and the limit rises from 13 to half of 40, so 19 aircraft are now too
  // few.
  gAirGroups[small].player = kSideSoviet;
  gAirGroups[small].ready = 19;
  EXPECT_TRUE(IsAirGroupHalfStrength(small)) << "others need half";
}

}  // namespace
}  // namespace qv
