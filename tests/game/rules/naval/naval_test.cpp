/*
 * Checks the naval rules one at a time on a small map with an Axis port, a strip of the Baltic and
 * a Soviet coast. Most tests set up units in the port, write the state they need straight into the
 * global tables, call one rule and read the tables back. The assault tests share a path:
 * PrepareAssault plans the landing, Launch sails the stack, and ExecutePendingLandings resolves it
 * once the other side is to move. Ship counts are measured against the 50 of each kind that the
 * fixture puts in the Baltic pool.
 */
#include "game/data/amphibious_orders.h"
#include "game/log/game_log.h"
#include "game/rules/city/temporary_sites.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/move/rail_loading.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/naval/sea_transport.h"
#include "game/rules/naval/ships.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kHarbour{102, 100};
constexpr Hex kOpenSea{105, 100};
constexpr Hex kBeach{109, 100};

// An Axis port, and a Soviet coast across six hexes of the Baltic.
class NavalTest : public GameTest {
 protected:
  NavalTest() {
    AddCostTables();
    AddResourceElements();
    // By x, 98 to 102 is Axis land, 103 to 108 sea and 109 to 113 Soviet land, so the harbour and
    // the beach each lie at the water's edge.
    AddLand({98, 95}, {102, 105}, kSideAxis);
    AddSea({103, 95}, {108, 105});
    AddLand({109, 95}, {113, 105}, kSideSoviet);
    port = AddCity("Pillau", kHarbour, kSideAxis);
    gCities[port].portValue = 1000;
    gCities[port].portPoints = 500'000;
    for (ShipKind kind : kShipKinds) ReturnShips(kind, kSideAxis, kSeaZoneBaltic, 50);
  }

  static UnitId AddTaskForce(Hex hex, NationId nation = kNationGermany) {
    const UnitId id = AddUnit("Task Force", AddToe("", nation, {}, kToeTypeNaval, kToeClassHq), hex);
    gUnits[id].hq = kHqNavalTaskForce;
    gUnits[id].curStrat = kFullStrategicMove;
    return id;
  }

  // Takes every Axis unit in the harbour into the global selection, so a unit that should sail
  // must stand there before the call, and one that should not must be elsewhere.
  static void OrderStackTo(Hex target) {
    hexUnitList_s& order = gGame.selectedStack;
    ListSideUnitsInHex(kHarbour, kSideAxis, &order);
    order.target = target;
  }

  static void PlanLanding() {
    OrderStackTo(kBeach);
    ValidateAmphibiousOrders();
  }

  // A task force and a division, both ready to go.
  void PrepareAssault() {
    taskForce = AddTaskForce(kHarbour);
    division = AddDivision(kSideAxis, kHarbour);
    PlanLanding();
    // Set after PlanLanding, as validating a changed target would reduce it.
    gUnits[taskForce].amphibPrep = gUnits[division].amphibPrep = 90;
  }

  void Launch() {
    OrderStackTo(kBeach);
    frontend.answers = {true, true};  // to launch, and to enter enemy hexes
    LaunchAmphibiousAssault(taskForce);
  }

  static int Transports() { return ShipsInPool(ShipKind::Transport, kSideAxis, kSeaZoneBaltic); }

  // The path is made up of kOpenSea alone, so the danger comes entirely from the interdiction set
  // on that hex.
  static void RateDeadlyVoyage() {
    gHexes[kOpenSea].interdiction[kSideSoviet] = 255;
    SetOrderMovePath(HexPath(kMaxMovePath, kOpenSea));
    EXPECT_EQ(SeaPathDanger(), 180);
  }

  CityId port = 0;
  UnitId taskForce = 0;
  UnitId division = 0;
};

TEST_F(NavalTest, TaskForcesAreNumberedWithinTheSideToMoveAndGuardOnlyFromTheWater) {
  const UnitId first = AddTaskForce(kHarbour);
  const UnitId enemy = AddTaskForce({108, 100}, kNationSovietUnion);
  const UnitId second = AddTaskForce(kOpenSea);
  EXPECT_EQ(TaskForceNumber(first), 1);
  EXPECT_EQ(TaskForceNumber(enemy), -1);
  // The Soviet task force was added in between but takes no number from the Axis count.
  EXPECT_EQ(TaskForceNumber(second), 2);
  EXPECT_TRUE(HasNavalTaskForceNear(kBeach, kSideSoviet));
  // The Axis task force in the harbour is next to this hex, but it lies in port and so does not
  // count.
  EXPECT_FALSE(HasNavalTaskForceNear({101, 100}, kSideAxis));
}

TEST_F(NavalTest, PreparationIsSharedCappedAndLostOnLeavingPort) {
  PrepareAssault();
  gUnits[division].amphibPrep = 0;
  UpdateAmphibiousPreparation(kSideAxis);
  // Starting from 0, the division gains 5 + 6 = 11. With a second division in port the divisor
  // doubles to 18, and the newcomer gains only 5 + 3 = 8.
  EXPECT_EQ(gUnits[division].amphibPrep, 5 + 54 / 9);
  EXPECT_EQ(gUnits[taskForce].amphibPrep, 90);

  const UnitId second = AddDivision(kSideAxis, kHarbour);
  UpdateAmphibiousPreparation(kSideAxis);
  EXPECT_EQ(gUnits[second].amphibPrep, 5 + 54 / 18);
  // The second division was never given an order; the update handed it the target of the stack in
  // port.
  EXPECT_EQ(gUnits[second].atx, kBeach.x);

  // One hex west is still land but no longer the port. The stacks are rebuilt because the position
  // was written directly.
  --gUnits[second].x;
  RebuildHexStacks();
  UpdateAmphibiousPreparation(kSideAxis);
  EXPECT_EQ(gUnits[second].amphibPrep, 0);
  EXPECT_EQ(gUnits[second].atx, 0);
}

TEST_F(NavalTest, ANewTargetCostsTwoThirdsOfThePreparation) {
  PrepareAssault();
  gUnits[taskForce].support = 60;
  PlanLanding();
  // Planning the same beach again costs nothing.
  EXPECT_EQ(gUnits[division].amphibPrep, 90);

  const Hex other{109, 102};
  OrderStackTo(other);
  ValidateAmphibiousOrders();
  // The division keeps a third of 90. The task force also stood at 90 but ends at 20, which is a
  // third of the 60 set as its support.
  EXPECT_EQ(gUnits[division].amphibPrep, 30);
  EXPECT_EQ(gUnits[taskForce].amphibPrep, 20);
  EXPECT_EQ(gTaskForcePlans[1].landing, other);
  EXPECT_TRUE(IsNeighbourHex(gTaskForcePlans[1].source, other));
}

TEST_F(NavalTest, ARefusedLaunchSaysWhyAndChangesNothing) {
  PrepareAssault();
  gCities[port].portPoints = UnitLoadCost(division) - 1;
  Launch();
  EXPECT_TRUE(frontend.Saw(u"Not enough port capacity to load ships"));

  // Port points now equal the load cost exactly, which is enough, so the refusal that follows
  // comes from the empty cargo pool. The transports must still number 50, as a refused launch may
  // not take part of its shipping.
  ++gCities[port].portPoints;
  TakeShips(ShipKind::Cargo, kSideAxis, kSeaZoneBaltic, 50);
  Launch();
  EXPECT_TRUE(frontend.Saw(u"Not enough available shipping"));
  EXPECT_EQ(Transports(), 50);
  EXPECT_EQ(gUnits[division].loaded, kLoadedNone);
  EXPECT_EQ(gAmphibTargets[1].taskForce, 0);
}

TEST_F(NavalTest, ALaunchedAssaultWaitsOffTheBeachAndLeavesAPortThere) {
  PrepareAssault();
  // Integer division plus one: a cost of 7,999 takes 2 ships and a cost of 8,000 takes 3.
  const int ships = UnitLoadCost(division) / 4000 + 1;
  Launch();
  EXPECT_TRUE(frontend.Saw(u"Amphibious Path Attrition: "));
  EXPECT_EQ(Transports(), 50 - ships);
  EXPECT_EQ(gUnits[division].hex(), gAmphibTargets[1].source());
  EXPECT_EQ(gUnits[taskForce].hex(), gAmphibTargets[1].source());
  EXPECT_EQ(gUnits[division].loaded, kLoadedSea);

  // The Axis is still to move, so this call must leave the order pending.
  ExecutePendingLandings();
  EXPECT_EQ(gAmphibTargets[1].taskForce, taskForce) << "it lands in the other side's turn";

  AddLand(kBeach, kBeach, kSideAxis);
  gGame.side = kSideSoviet;
  gGame.mapMode = MapMode::Logistics;
  ExecutePendingLandings();
  EXPECT_EQ(gGame.side, kSideSoviet);
  EXPECT_EQ(gGame.mapMode, MapMode::Logistics);
  EXPECT_EQ(gAmphibTargets[1].taskForce, 0);
  EXPECT_EQ(gUnits[division].amphibPrep, 0);
  // The temporary port takes the last city slot.
  ASSERT_EQ(HexCityId(kBeach), kCitySlots - 1);
  EXPECT_EQ(gCities[kCitySlots - 1].name, "temporary port");
  EXPECT_EQ(gCities[kCitySlots - 1].player, kSideAxis);

  // With the task force off the map nothing keeps the temporary port open, and the next clean-up
  // removes it.
  gUnits[taskForce].x = 0;
  RebuildHexStacks();
  EXPECT_TRUE(RemoveEmptyTemporaryPorts(kSideAxis));
  EXPECT_EQ(HexCityId(kBeach), 0);
}

TEST_F(NavalTest, AThirdFormationStaysInPort) {
  PrepareAssault();
  // Three divisions now wait in the harbour, but only two formations sail with the task force.
  for (int i = 0; i < 2; ++i) gUnits[AddDivision(kSideAxis, kHarbour)].amphibPrep = 90;
  Launch();
  EXPECT_EQ(gAmphibTargets[1].beach(), kBeach);
  EXPECT_EQ(gUnits[division].hex(), kHarbour) << "the lowest id is listed last";
  EXPECT_EQ(gUnits[division].loaded, kLoadedNone);
  EXPECT_EQ(gUnits[division].cur, 16);
}

TEST_F(NavalTest, AWithdrawnTaskForceIsNotBroughtBackByItsLanding) {
  PrepareAssault();
  Launch();
  // The upkeep check withdraws the task force while its landing is still pending; carrying out
  // that landing must not put it back on the map.
  gUnits[taskForce].dam = 99;
  CheckAmphibiousTaskForces(kSideAxis);
  gGame.side = kSideSoviet;
  ExecutePendingLandings();
  EXPECT_EQ(gUnits[taskForce].delay, kDelayDisabled);
  EXPECT_EQ(gUnits[taskForce].x, 0);
}

TEST_F(NavalTest, TroopsAreLostWithTheirTransports) {
  PrepareAssault();
  // Slot 1 is filled by hand, since the losses are looked up through the target and no launch has
  // taken place.
  gAmphibTargets[1].taskForce = taskForce;
  ShipsOf(taskForce, ShipKind::Cargo).dam = 2;
  AmphibiousLandingLosses(division, 1);
  EXPECT_EQ(gUnits[division].sqd[0].dam, 300) << "every cargo ship was hit";

  const UnitId second = AddDivision(kSideAxis, kHarbour);
  ShipsOf(taskForce, ShipKind::Transport).dam = 2;
  AmphibiousLandingLosses(second, 1);
  // Hits on cargo ships left the first division's squads damaged, whereas hits on transports leave
  // the second with neither ready nor damaged ones.
  EXPECT_EQ(gUnits[second].sqd[0].num + gUnits[second].sqd[0].dam, 0);
}

TEST_F(NavalTest, CoastalGunsCountWithTheCubeOfTheirLevel) {
  EXPECT_EQ(AmphibHexDefense(kBeach, 0), -1);
  gHexControl[kBeach].fortPoints = 250;
  // 64 is 4 cubed. The port raises the level by one, giving 5 cubed, or 125.
  EXPECT_EQ(AmphibHexDefense(kBeach, 0), 64);
  gCities[AddCity("Libau", kBeach, kSideSoviet)].portValue = 100;
  EXPECT_EQ(AmphibHexDefense(kBeach, 0), 125);
  EXPECT_EQ(AmphibHexDefense({108, 100}, 0), 125);
  // The same guns count a quarter, 125 / 4 = 31 in whole numbers.
  EXPECT_EQ(AmphibHexDefense({108, 100}, 1), 31) << "that assault aims elsewhere";
}

TEST_F(NavalTest, UpkeepWearsAtSeaAndRepairsInPort) {
  struct Case {
    Hex hex;
    int before, after;
  };
  // At sea damage creeps up by one, and at 99 the force is withdrawn and its damage cleared. In
  // port it falls, by 11 from 15 but only by 1 from 10.
  for (const Case& c : {Case{kOpenSea, 95, 96}, Case{kOpenSea, 99, 0}, Case{kHarbour, 15, 4}, Case{kHarbour, 10, 9}}) {
    const UnitId id = AddTaskForce(c.hex);
    gUnits[id].dam = static_cast<std::uint8_t>(c.before);
    ShipsOf(id, ShipKind::Transport).num = 3;
    ShipsOf(id, ShipKind::Transport).dam = 1;
    CheckAmphibiousTaskForces(kSideAxis);
    EXPECT_EQ(gUnits[id].dam, c.after) << c.before;
    // Cleared so that the next round's check finds a single task force.
    ClearUnit(id);
    RebuildHexStacks();
  }
  // Each round has 3 sound transports and 1 damaged; the totals show three rounds' worth returned
  // out of four.
  EXPECT_EQ(Transports(), 50 + 3 * 3);
  EXPECT_EQ(gGame.damagedTransportShips[kSideAxis], 3);
  ASSERT_EQ(gLog.size(), 1);
  // The name appears twice because the unit itself is called "Task Force".
  EXPECT_EQ(gLog[0].text, u"Amphibious Task Force Task Force is forced to withdraw !!!");
}

TEST_F(NavalTest, EmbarkingPaysPortAndShipsWhichComeBackNextWeek) {
  division = AddDivision(kSideAxis, kHarbour);
  gUnits[division].curStrat = kFullStrategicMove;
  gCities[port].portPoints = 600'000;
  const int load = UnitLoadCost(division);
  OrderStackTo(kOpenSea);
  EXPECT_FALSE(EmbarkUnitBySea(division, kOpenSea)) << "only in the naval transport mode";

  gGame.mapMode = MapMode::NavalTransport;
  for (int x = 103; x <= 105; ++x) gHexControl(x, 100).controller = kSideAxis;
  ASSERT_TRUE(EmbarkUnitBySea(division, kOpenSea));
  EXPECT_EQ(gUnits[division].curStrat, 200 - 32);
  // Besides the load, the port pays a further 60,000 points.
  EXPECT_EQ(gCities[port].portPoints, 540'000 - load);
  EXPECT_EQ(Transports(), 50 - ShipsForLoad(load));

  CheckAmphibiousTaskForces(kSideAxis);
  // Ships sunk on the way are added back, so the sum is 50 whatever the voyage cost.
  EXPECT_EQ(Transports() + gGame.elementLosses.total[kSideAxis][ShipElement(ShipKind::Transport)], 50);
  EXPECT_EQ(gGame.transportShipsAway[kNationGermany], 0);
}

TEST_F(NavalTest, ADeadlyVoyageSinksShipsAndNeverHealsATaskForce) {
  taskForce = AddTaskForce(kHarbour);
  gUnits[taskForce].dam = 254;
  RateDeadlyVoyage();
  DamageNavalTaskForce(taskForce, 1, kSeaZoneBaltic);
  // Damage stops at 255, the most a byte holds; wrapping round would leave the force almost
  // undamaged.
  EXPECT_EQ(gUnits[taskForce].dam, 255);

  division = AddDivision(kSideAxis, kHarbour);
  RateDeadlyVoyage();
  // No sea zone is passed, yet the sunk ships are still taken from the Baltic pool.
  const int hits = DamageNavalTaskForce(division, 2, kSeaZoneNone);
  ASSERT_GE(hits, 2);
  EXPECT_EQ(gUnits[division].sqd[0].num, 0);
  EXPECT_EQ(Transports(), 50 - hits);
  EXPECT_TRUE(frontend.Saw(u"Men lost: "));
}

TEST_F(NavalTest, SunkTransportsAreTheLossOfTheirOwner) {
  division = AddDivision(kSideAxis, kOpenSea);
  gUnits[division].loaded = kLoadedSea;
  const int ships = ShipsForLoad(UnitLoadCost(division));
  // The side passed is the one doing the sinking; the loss is booked to the Axis, whose division
  // is at sea one hex away.
  SinkEnemyShippingAround({106, 100}, kSideSoviet);
  EXPECT_EQ(Transports(), 50 - ships);
  EXPECT_EQ(gGame.elementLosses.total[kSideAxis][ShipElement(ShipKind::Transport)], ships);
}

TEST_F(NavalTest, CommandosLandOnlyOnUnguardedCoast) {
  taskForce = AddTaskForce({108, 100});
  const UnitId army = AddHq("11th Army", kSideAxis, kHarbour, kHqArmy);
  const ToeId toe = AddToe("Commando Brigade", kNationGermany, {{AddElement("Raiders"), 50}});
  const UnitId commando = AddUnit("1st", toe, {}, taskForce);
  AddDivision(kSideSoviet, {109, 101});
  LandCommandoUnits(taskForce, kBeach, army);
  // The Soviet division stands next to kBeach, so the commandos go ashore one hex further from it.
  // They also pass from the task force to the army HQ.
  EXPECT_EQ(gUnits[commando].hex(), (Hex{109, 99}));
  EXPECT_EQ(HexController({109, 99}), kSideAxis);
  EXPECT_EQ(gUnits[commando].hhq, army);
}

TEST_F(NavalTest, TheComputerFindsTransportsForItsDrops) {
  gGame.options[kSideAxis].computerRun = 1;
  const UnitId paras = AddUnit("7th", AddToe("Parachute Division", kNationGermany, {}, kToeTypeParachute), kHarbour);
  gUnits[paras].jump = 1;
  gUnits[paras].ptx = gUnits[paras].pty = 110;
  const UnitId airfield = AddAirBase(port);
  AddLand({60, 100}, {60, 100}, kSideAxis);
  const UnitId farAirfield = AddAirBase(AddCity("Stendal", {60, 100}, kSideAxis));
  const AirGroupId group = AddAirGroup("KGzbV 1", AddAircraft("Ju 52", kAircraftTransport), farAirfield);

  gGame.side = kSideSoviet;
  ExecutePendingLandings();
  // The group started at the distant field and has been moved to the one in the paratroops' own
  // hex. The cleared passenger and jump fields show that the drop order is finished.
  EXPECT_EQ(gAirGroups[group].base, airfield);
  EXPECT_EQ(gAirGroups[group].passenger, 0);
  EXPECT_EQ(gUnits[paras].jump, 0);
}

}  // namespace

}  // namespace qv
