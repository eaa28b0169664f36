/*
 * Checks how air directives take their settings, plot their path, count aircraft over the target
 * and find the ground units they support. The fixture supplies land, one air HQ and a base;
 * AddDirective makes a directive for whichever HQ airHq names at that moment. Directives are held
 * by index in gAirTask with 0 for none, so groups and the selection must follow when one is
 * deleted. The last test runs a computer side through its air phase.
 */
#include "game/air/directive.h"

#include <algorithm>

#include "game/ai/computer_turn.h"
#include "game/air/directive_groups.h"
#include "game/air/doctrine.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/selection.h"
#include "support/game_fixture.h"
#include "support/temp_game_folder.h"

namespace qv {
namespace {

class AirDirectiveTest : public GameTest {
 protected:
  AirDirectiveTest() {
    AddLand({100, 100}, {140, 130}, kSideAxis);
    airHq = AddAirHq("Luftflotte 1", kHqArmy, 0);
    base = AddAirBase(AddCity("Field", kField, kSideAxis), airHq);
  }

  static UnitId AddAirHq(std::string_view name, int level, UnitId higher) {
    const UnitId id = AddHq(name, kSideAxis, {101, 101}, level, higher);
    gUnits[id].airHq = 1;
    return id;
  }

  DirectiveId AddDirective(AirDirectiveType type) {
    const DirectiveId id = AddAirDirective();
    InitAirDirectiveForHq(id, airHq, type);
    return id;
  }

  static constexpr Hex kField{110, 110};
  UnitId airHq = 0;
  UnitId base = 0;
};

TEST_F(AirDirectiveTest, AnHqWithoutADoctrineFollowsItsSuperior) {
  gAirDocs.resize(2);
  gAirDocs[1].owner = airHq;
  gAirDocs[1].altitude[kDirectiveRecon] = 21'000;
  gAirDocs[1].dayNight[kDirectiveRecon] = 1;
  // From here airHq names the corps, so the directive made next belongs to an HQ that has no
  // doctrine and has to go up to the army for one.
  airHq = AddAirHq("I Fliegerkorps", kHqCorps, airHq);
  const airTask_s& directive = gAirTask[AddDirective(kDirectiveRecon)];
  EXPECT_EQ(directive.altitude, 21'000);
  EXPECT_EQ(directive.TimeOfDayName(), u"Day");

  gAirDocs.emplace_back().owner = airHq;
  EXPECT_EQ(GetAirDocIndex(airHq), 2);
}

TEST_F(AirDirectiveTest, ThePathLeadsOutAndBackThroughItsWaypoints) {
  airTask_s& directive = gAirTask[AddDirective(kDirectiveGroundAttack)];
  directive.stagingBase = base;
  ChangeGroundSupportDirective(directive.index, {125, 120});
  EXPECT_EQ(directive.ComputePath(), 19);
  // The target is 20 hexes away: 20 steps out, 20 back and the starting hex make 41. The return
  // value is one less than the distance.
  EXPECT_EQ(directive.pathLength, 41);

  directive.MoveWaypoint(2, {112, 125});
  directive.Refresh();
  EXPECT_EQ(directive.path[directive.waypoints[2]].hex, (Hex{112, 125}));
  EXPECT_EQ(directive.path[directive.waypoints[kDirectiveTargetWaypoint]].hex, directive.target);
  EXPECT_EQ(directive.path[directive.pathLength - 1].hex, kField);
  for (int i = 1; i < directive.pathLength; ++i) {
    EXPECT_TRUE(IsNeighbourHex(directive.path[i - 1].hex, directive.path[i].hex)) << i;
  }

  // A target 149 hexes from the base still works and returns 148; at 150 there is no path and the
  // result is 0.
  directive.target = {259, 110};
  EXPECT_EQ(directive.ComputePath(), 148);
  directive.target = {260, 110};
  EXPECT_EQ(directive.ComputePath(), 0);
}

TEST_F(AirDirectiveTest, EachTargetHexCountsTheAircraftThatReachIt) {
  const DirectiveId id = AddDirective(kDirectiveGroundAttack);
  const AircraftId bomber = AddAircraft("Ju 88", kAircraftLevelBomber);
  const AirGroupId resting = AddAirGroup("Resting", bomber, base, 5);
  gAirGroups[resting].restPct = 100;
  for (AirGroupId group :
       {resting, AddAirGroup("KG", bomber, base, 30), AddAirGroup("JG", AddAircraft("Bf 109"), base, 12)}) {
    AssignGroupToAirDirective(id, group, false);
  }
  // Set before the target, since the target list is built with it. Radius 2 gives a square of 5 by
  // 5 hexes, 117 to 121 in x.
  gAirTask[id].radius = 2;
  ChangeGroundSupportDirective(id, {119, 110});

  ASSERT_EQ(gAirTask[id].targetCount, 25);
  const auto aircraftAt = [&](int x) {
    const airTaskPoint_s& point = *std::ranges::find(gAirTask[id].targets, Hex{x, 110}, &airTaskPoint_s::hex);
    return std::pair(point.missionAircraft, point.escortAircraft);
  };
  // The base is at 110: the fighters reach 7 hexes but not 10, the bombers 10 but not 11. The
  // resting group's 5 aircraft are left out.
  EXPECT_EQ(aircraftAt(117), std::pair(30, 12));
  EXPECT_EQ(aircraftAt(120), std::pair(30, 0));
  EXPECT_EQ(aircraftAt(121), std::pair(0, 0));
}

TEST_F(AirDirectiveTest, DeletingADirectiveRenumbersItsFollowers) {
  const AircraftId model = AddAircraft("Bf 109");
  const AirGroupId first = AddAirGroup("I", model, base, 1);
  const AirGroupId second = AddAirGroup("II", model, base, 1);
  const DirectiveId doomed = AddDirective(kDirectiveSweep);
  const DirectiveId kept = gSelectedAirDirective = AddDirective(kDirectiveSuperiority);
  AssignGroupToAirDirective(doomed, first, false);
  AssignGroupToAirDirective(doomed, second, false);
  // A group serves one directive at a time, so this takes second away from doomed.
  AssignGroupToAirDirective(kept, second, false);
  EXPECT_EQ(gAirTask[doomed].CountGroups(), 1);

  DeleteAirDirective(doomed);
  EXPECT_EQ(gAirGroups[first].airTask, 0);
  EXPECT_EQ(gAirGroups[second].airTask, 1);
  EXPECT_EQ(gAirTask[1].index, 1);
  EXPECT_EQ(gSelectedAirDirective, 1);
}

TEST_F(AirDirectiveTest, GroundSupportServesAnHqsWholeChain) {
  const UnitId army = AddHq("9th Army", kSideAxis, {120, 120}, kHqArmy);
  // The division answers to the army through the corps, and the directive is aimed at the army's
  // hex.
  const UnitId division = AddDivision(kSideAxis, {122, 120}, AddHq("V Corps", kSideAxis, {121, 120}, kHqCorps, army));
  const DirectiveId id = AddDirective(kDirectiveGroundSupport);
  ChangeGroundSupportDirective(id, {120, 120});
  EXPECT_EQ(FindSupportDirective(division), id);
  gAirTask[id].inactive = 1;
  EXPECT_EQ(FindSupportDirective(division), 0);
  // Lookup by HQ still finds an inactive directive, unlike lookup by unit.
  EXPECT_EQ(FindSupportDirectiveOfGroundHq(army), id);
  // The test puts no HQ on this hex, and the directive is removed: slot 0 alone remains.
  ChangeGroundSupportDirective(id, {130, 120});
  EXPECT_EQ(gAirTask.size(), 1);
}

TEST_F(AirDirectiveTest, AComputerSideCompletesItsAirPhase) {
  // Lives until the end of the test, so the log of the computer's turn goes to a temporary folder.
  const TempGameFolder forTheLog;
  gGame.mapMode = MapMode::AirPlanning;
  gGame.airPhaseDone = false;
  RunAxisAI();
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(gGame.mapMode, MapMode::Move);
  EXPECT_FALSE(gGame.computerTurnActive);
}

}  // namespace
}  // namespace qv
