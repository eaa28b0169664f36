/*
 * Checks how the computer gathers naval air groups at a port, and how it picks the port and the
 * air command for them. Gathering first deals with what is at the base and draws on the reserve
 * only while aircraft are lacking. The picking functions return an empty hex or 0 when nothing
 * fits, and the fleet routines then leave the reserve alone.
 */
#include "game/ai/air/naval_air_operations.h"

#include <gtest/gtest.h>

#include "game/air/aog/membership.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// An inland airfield at x 20 and a port at x 40 lie in one row, so distances are plain differences
// of x. The port city is declared before its air base, which is built from the city's id.
class NavalAirOperations : public AogTest {
 protected:
  NavalAirOperations() { gGame.side = kSideAxis; }

  AirGroupId AddReserveGroup(std::string_view name, AircraftId model, int ready) {
    const AirGroupId group = AddAirGroup(name, model, base, ready);
    // These fields are set after the group is sent to the reserve, so that it counts as available
    // with the strength asked for.
    SendAirGroupToReserve(group);
    gAirGroups[group].delay = 0;
    gAirGroups[group].ready = static_cast<std::uint8_t>(ready);
    return group;
  }

  const UnitId base = AddAirfield("Field", {20, 20});
  const CityId port = AddCity("Port", {40, 20}, kSideAxis);
  const UnitId portBase = AddAirBase(port);
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {41, 20});
  const AircraftId patrol = AddAircraft("Do 24", kAircraftPatrol);
};

TEST_F(NavalAirOperations, GatheringBringsReserveGroupsOfTheClassUntilEnoughAndGivesTheBaseADepot) {
  const AirGroupId first = AddReserveGroup("1./SAGr 125", patrol, 20);
  const AirGroupId second = AddReserveGroup("2./SAGr 125", patrol, 20);
  const AirGroupId third = AddReserveGroup("3./SAGr 125", patrol, 20);
  const AirGroupId fighters = AddReserveGroup("I./JG 54", fighter, 20);
  ASSERT_EQ(gCities[port].depot, 0);
  // The total is tested before each group is added: 0 and 20 are below 30, so two groups come, and
  // at 40 the third stays. The result can thus exceed the number wanted.
  GatherAirGroupsOfClassAt(port, Div(fleet).hq, 8, 30, fleet);
  EXPECT_EQ(gAirGroups[first].base, portBase);
  EXPECT_EQ(gAirGroups[first].theaterBox, kBoxMap);
  EXPECT_EQ(gAirGroups[first].airDivIndex, fleet);
  EXPECT_EQ(gAirGroups[second].base, portBase) << "20 aircraft are fewer than 30";
  EXPECT_EQ(gAirGroups[third].theaterBox, kBoxAxisReserve) << "40 are enough";
  EXPECT_EQ(gAirGroups[fighters].theaterBox, kBoxAxisReserve) << "not of the class";
  EXPECT_EQ(gCities[port].depot, 1);
}

TEST_F(NavalAirOperations, GroupsAlreadyAtTheBaseAreReadiedOrRested) {
  const AirGroupId strong = AddGroupTo(fleet, "1./SAGr 125", patrol, portBase);
  const AirGroupId weak = AddGroupTo(fleet, "2./SAGr 125", patrol, portBase);
  // Ten of 40 is exactly a quarter and still fit to fly, so the reserve aircraft join the ready
  // ones, 10 + 5 = 15; at 9 the group rests and gains 10 morale.
  gAirGroups[strong].ready = 10;
  gAirGroups[strong].reserve = 5;
  gAirGroups[weak].ready = 9;  // fewer than a quarter of 40
  gAirGroups[weak].morale = 50;
  GatherAirGroupsOfClassAt(port, Div(fleet).hq, 8, 1, fleet);
  EXPECT_EQ(gAirGroups[strong].ready, 15);
  EXPECT_EQ(gAirGroups[strong].reserve, 0);
  EXPECT_EQ(gAirGroups[strong].restPct, 0);
  EXPECT_EQ(gAirGroups[weak].restPct, 100);
  EXPECT_EQ(gAirGroups[weak].morale, 60);
}

TEST_F(NavalAirOperations, WithoutAThreatenedPortNoPatrolIsGathered) {
  // The port has value but no enemy is on the map, so neither search finds one to defend or strike
  // from.
  gCities[port].portValue = 10;
  const AirGroupId group = AddReserveGroup("1./SAGr 125", patrol, 20);
  EXPECT_EQ(PickNavalPortInZones(true, false), (Hex{}));
  EXPECT_EQ(PickNavalPortInZones(true, true), (Hex{}));
  SetFleetAirPortDefence();
  SetFleetAirPortStrike();
  EXPECT_EQ(gAirGroups[group].theaterBox, kBoxAxisReserve);
}

TEST_F(NavalAirOperations, TheNearestAirForceCommandFollowsAnHqWithinTwentySteps) {
  const UnitId near = AddHq("2nd Army", kSideAxis, {45, 20}, kHqArmy);
  // Distance is measured to the followed HQ at x 45, not to the command at x 41: x 55 is 10 steps
  // away and x 66 is 21.
  Div(fleet).followHq = near;
  EXPECT_EQ(NearestAirForceAirDiv({55, 20}), fleet) << "10 steps";
  EXPECT_EQ(NearestAirForceAirDiv({66, 20}), 0) << "21 steps";
  // An allied command's distance counts double against the same limit of 20, which is itself still
  // allowed.
  Div(fleet).nat = kNationItaly;
  EXPECT_EQ(NearestAirForceAirDiv({56, 20}), 0) << "an allied command's 11 steps count 22";
  EXPECT_EQ(NearestAirForceAirDiv({55, 20}), fleet) << "and its 10 count 20";
}

TEST_F(NavalAirOperations, TheNearestBasePortHasAnAirBaseOfSizeTwo) {
  EXPECT_EQ(NearestAirBasePortTo({38, 20}, false), port);
  // At size 1 the port no longer qualifies, and the search goes on to the airfield's city, 18
  // steps away instead of 2.
  gCities[port].abSize = 1;
  EXPECT_EQ(NearestAirBasePortTo({38, 20}, false), gUnits[base].atCity);
  EXPECT_EQ(NearestAirBasePortTo({38, 20}, true), 0) << "no enemy near any";
}

}  // namespace
}  // namespace qv
