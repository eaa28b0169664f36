/*
 * Plays amphibious assaults from launch to outcome: on an empty beach, against a weak defender,
 * against a fortified port, and under interdiction while waiting at sea. The fixture puts a task
 * force and an infantry division in an Axis port. Launch has to come first, since it sails the
 * stack and records the hex where it waits; Land then resolves the pending landing in the Soviet
 * turn. ExpectBeachhead checks the result against that recorded hex.
 */
#include "game/combat/record/battle_record.h"
#include "game/data/amphibious_orders.h"
#include "game/orders/marked_units.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/unit_lists.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

// A sea along the north of the battlefield, with an Axis port to the west of the front and a beach to the east.
class LandingBattleTest : public BattlefieldTest {
 protected:
  static constexpr Hex kHarbour{103, 195};
  static constexpr Hex kBeach{117, 195};

  LandingBattleTest() {
    AddSea({99, 190}, {120, 194});
    division = AddInfantryDivision(kSideAxis, kHarbour, corps[kSideAxis]);
    const ToeId ships = AddToe("", kNationGermany, {}, kToeTypeNaval, kToeClassHq);
    taskForce = AddUnit("Task Force", ships, kHarbour, army[kSideAxis]);
    gUnits[taskForce].hq = kHqNavalTaskForce;
    AddToe("Air Base", kNationGermany, {{ElementOf(kSideAxis, Arm::SupportSquad), 50}}, kToeTypeAirBase, kToeClassHq);

    city_s& port = gCities[AddCity("Pillau", kHarbour, kSideAxis)];
    port.portValue = 1000;
    port.portPoints = 500'000;
    for (ShipKind kind : kShipKinds) ReturnShips(kind, kSideAxis, kSeaZoneBaltic, 50);
  }

  void SelectStack() {
    ListSideUnitsInHex(kHarbour, kSideAxis, &gGame.selectedStack);
    gGame.selectedStack.target = kBeach;
  }

  void Launch() {
    TraceSupply();
    SelectStack();
    StartPickingLandingHex(taskForce);
    ValidateAmphibiousOrders();
    // Written after validation, because validating a changed target cuts preparation. The stack is
    // then selected afresh for the launch itself.
    gUnits[taskForce].amphibPrep = gUnits[division].amphibPrep = 90;
    SelectStack();
    frontend.answers = {true, true};  // to launch, and to enter enemy hexes
    LaunchAmphibiousAssault(taskForce);
    ASSERT_TRUE(frontend.Saw(u"Amphibious Path Attrition: "));
    offshore = gUnits[taskForce].hex();
  }

  // An Axis landing is carried out while the other side moves, so the side is switched first; with
  // the Axis still to move the order would stay pending.
  void Land() {
    gGame.side = kSideSoviet;
    gGame.mapMode = MapMode::Move;
    ExecutePendingLandings();
  }

  void ExpectBeachhead() const {
    EXPECT_EQ(gUnits[division].hex(), kBeach);
    EXPECT_EQ(gUnits[division].loaded, kLoadedNone);
    EXPECT_EQ(gUnits[taskForce].hex(), offshore);
    EXPECT_EQ(HexController(kBeach), kSideAxis);

    const city_s& port = gCities[HexCityId(kBeach)];
    EXPECT_EQ(port.name, "temporary port");
    EXPECT_EQ(port.player, kSideAxis);
    // The port comes under the army HQ to which the constructor attached the task force.
    EXPECT_EQ(port.tempPortHq, army[kSideAxis]);
    EXPECT_GT(port.freight, 0);
    EXPECT_EQ(gUnits[port.abUnit].hq, kHqAirBase);
  }

  UnitId division = 0;
  UnitId taskForce = 0;
  Hex offshore;
};

TEST_F(LandingBattleTest, AnOpenBeachBecomesAPortWithAnAirstrip) {
  Launch();
  Land();
  ExpectBeachhead();
}

TEST_F(LandingBattleTest, AWeakDefenderIsDrivenOffTheBeach) {
  const UnitId defender = AddDivisions(kSideSoviet, kBeach, 1).front();
  Weaken(defender, 40);
  Launch();
  Land();
  ExpectBeachhead();
  EXPECT_NE(gUnits[defender].hex(), kBeach);
}

TEST_F(LandingBattleTest, AFortifiedPortThrowsTheLandingBack) {
  AddDivisions(kSideSoviet, kBeach, 3);
  const CityId fortress = AddCity("Libau", kBeach, kSideSoviet);
  gCities[fortress].portValue = 100;
  gHexControl[kBeach].fortPoints = 150;
  Launch();
  // Counted after Launch, so that losses on the voyage are not mistaken for losses in the landing.
  const int elements = ElementsOf(division);
  Land();
  EXPECT_EQ(HexController(kBeach), kSideSoviet);
  EXPECT_EQ(gCities[fortress].temporaryPort, 0);
  EXPECT_NE(gUnits[division].hex(), kBeach);
  EXPECT_LT(ElementsOf(division), elements);
  // A landing that fails still gives up its slot in the target table.
  EXPECT_EQ(gAmphibTargets[1].taskForce, 0);
}

TEST_F(LandingBattleTest, InterdictionStrikesTheTroopsAtSeaButNotTheirTaskForce) {
  Launch();
  // This has to follow Launch, which sets offshore. The two counts below are also taken after the
  // voyage, so its attrition does not enter the comparison.
  gHexes[offshore].interdiction[kSideSoviet] = 200;
  const int ready = gUnits[division].sqd[0].num;
  const int ships = ShipsOf(taskForce, ShipKind::Transport).num;
  for (int phase = 0; phase < 30; ++phase) ApplySeaInterdiction();
  EXPECT_LT(gUnits[division].sqd[0].num, ready);
  EXPECT_EQ(ShipsOf(taskForce, ShipKind::Transport).num, ships);
}

}  // namespace
}  // namespace qv
