/*
 * Checks orders for air transport, airborne drops and air directives. The tests fill the stacks,
 * the selected hex or the directive list that the player's screens would use, then call one order
 * function and look at the groups, units and directives it changed. Some of this state is global
 * and has to be put back at the end.
 */
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/directive_changes.h"
#include "game/orders/map_queries.h"
#include "game/orders/unit_relations.h"
#include "game/state/selection.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using AirOrders = GameTest;

// Three marked groups of 10 give 30 aircraft; the unmarked fourth would make it 40. With true as
// second argument the load is counted, which comes to 4 for each aircraft with a maxLoad of 2000.
// The fighter-bombers fly as bombers and appear only in category 1.
TEST_F(AirOrders, ThePlanCountsItsMarkedGroupsByCategory) {
  const AircraftId transport = AddAircraft("Ju 52", kAircraftTransport);
  gAircraft[transport].maxLoad = 2000;
  for (const bool marked : {true, true, true, false})
    gGame.transportStack.Add(AddAirGroup("KGrzbV", transport, 0, 10), marked);
  const AirGroupId jabo = AddAirGroup("SKG", AddAircraft("Bf 110", kAircraftFighterBomber), 0, 7);
  gAirGroups[jabo].mission = kAirMissionBomber;
  gGame.transportStack.Add(jabo, true);
  // An airframe has no category: it lies past the end of the table.
  gGame.transportStack.Add(AddAirGroup("Frames", AddAircraft("Ju 52 frame", kAircraftAirframe), 0, 5), true);

  EXPECT_EQ(AirTransportPlanCapacity(3, false), 30);
  EXPECT_EQ(AirTransportPlanCapacity(3, true), 120);
  EXPECT_EQ(AirTransportPlanCapacity(0, false), 0);
  EXPECT_EQ(AirTransportPlanCapacity(1, false), 7);
  EXPECT_EQ(AirTransportPlanCapacity(1, true), 0);
  for (const int category : {0, 2, 4}) EXPECT_EQ(AirTransportPlanCapacity(category, false), 0) << category;
}

// The first target halves 81 to 40, rounded down. Choosing the same hex again costs nothing. The
// sea hex is refused with a message and leaves preparation, target and map mode as they were.
TEST_F(AirOrders, ANewDropHexHalvesThePreparation) {
  AddLand({10, 10}, {20, 20}, kSideAxis);
  AddSea({21, 10}, {22, 20});
  const UnitId unit = AddDivision(kSideAxis, {12, 12});
  gUnits[unit].paraPrep = 81;
  gGame.selectedStack.Add(unit, true);
  gGame.mapMode = MapMode::AirTransport;
  for (const Hex target : {Hex{15, 15}, Hex{15, 15}, Hex{22, 15}}) {
    gGame.selectedStack.target = target;
    CheckAirborneTarget();
  }
  EXPECT_EQ(gUnits[unit].paraPrep, 40);
  EXPECT_EQ(gUnits[unit].ptx, 15);
  EXPECT_EQ(gGame.mapMode, MapMode::AirTransport);
  EXPECT_TRUE(frontend.Saw(u"Invalid airborne target hex"));
}

// The other unconfirmed directives of the HQ are removed and the rest move up: entry 0 stays, 3
// becomes 1 and 4 becomes 2. The selection and the airTask of the group must follow to the new
// number, or they would point at a wrong or missing directive.
TEST_F(AirOrders, ARetypedDirectiveKeepsItsGroupsAndOutlivesTheOtherDrafts) {
  gEditedAirDirectiveHq = AddHq("Luftflotte", kSideAxis, {});
  for (int i = 0; i < 5; ++i) InitAirDirectiveForHq(AddAirDirective(), gEditedAirDirectiveHq, kDirectiveRecon);
  const AirGroupId group = AddAirGroup("KG 3", AddAircraft("Ju 88"), 0);
  gAirTask[3].confirmed = 1;
  gAirTask[4].groups[0] = group;
  gSelectedAirDirective = 4;

  RetypeSelectedAirDirective(kDirectiveBombCity);
  ASSERT_EQ(gAirTask.size(), 3);
  EXPECT_EQ(gSelectedAirDirective, 2);
  EXPECT_EQ(gAirTask[2].type, kDirectiveBombCity);
  EXPECT_EQ(gAirTask[2].groups[0], group);
  EXPECT_EQ(gAirGroups[group].airTask, 2);
  // These globals are set back by hand so that no selection is left for a later test.
  gSelectedAirDirective = gEditedAirDirectiveHq = gEditedAirDirectiveType = 0;
}

}  // namespace
}  // namespace qv
