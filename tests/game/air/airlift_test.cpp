/*
 * Checks the planning of air transport for units, freight and parachute drops. A mode holds a
 * staging base, a destination, a cargo and a list of transport groups; rebuilding fills its lists
 * from the global game tables, and clicks go through calls that either change the plan or show a
 * message and leave it alone. Selections are also kept in the global transport stack, which
 * outlives a single mode object. The drop tests add a parachute unit and follow its preparation,
 * its target and the scheduling and cancelling of the jump.
 */
#include "game/air/airlift/planning_modes.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis land covers x 10 to 40 and Soviet land x 41 to 60 in rows 10 to 40, so the x of a hex there
// tells whether it is friendly. The shared transport model lifts 2500, enough to carry units as
// well as freight.
class Airlift : public GameTest {
 protected:
  Airlift() {
    AddLand({10, 10}, {40, 40}, kSideAxis);
    AddLand({41, 10}, {60, 40}, kSideSoviet);
    transport = AddAircraft("Ju 52", kAircraftTransport);
    gAircraft[transport].maxLoad = 2500;
  }

  // The freight is put in the city and not in the air base unit, whose ID is returned. The staging
  // base tests set this figure on either side of the 400 that a freight base needs.
  UnitId AddBase(std::string_view name, Hex hex, int freight = 0) {
    const CityId city = AddCity(name, hex, kSideAxis);
    gCities[city].freight = freight;
    return AddAirBase(city);
  }

  // A group that the air war has put in the plan, selected or not.
  transportGroupEntry_s& Plan(AirTransportMode& mode, AirGroupId group, bool selected) {
    // The selection is written both to the global stack and to the mode's own entry, so that the
    // two agree.
    gGame.transportStack.Add(group, selected);
    transportGroupEntry_s& entry = mode.groups.Add(group, mode.stagingBase, mode.destination);
    entry.inPlan = 1;
    entry.selected = selected ? 1 : 0;
    return entry;
  }

  // A unit of 180 elements of load 10 and no stocks: it weighs 900 loads without its fuel.
  UnitId AddLoad(Hex hex) {
    const ToeId toe = AddToe("Jaeger Regiment", kNationGermany, {{AddElement("Jaeger"), 180}});
    const UnitId unit = AddUnit("1st Jaeger", toe, hex);
    // Stocks would add to the weight, and the sortie test needs exactly 900 loads.
    gUnits[unit].sup = gUnits[unit].ammo = 0;
    return unit;
  }

  AircraftId transport = 0;
};

TEST_F(Airlift, CapacityCountsSelectedPlannedFreightCarriersInLoads) {
  struct Case {
    int role;
    int maxLoad;
    int ready;
    int capacity;
  };
  // Bombers carry half their load; anything at all lifts at least one load.
  for (const Case c : {Case{kAircraftTransport, 2500, 10, 50}, Case{kAircraftLevelBomber, 1000, 1, 1},
                       Case{kAircraftLevelBomber, 900, 1, 1}, Case{kAircraftFighter, 2500, 10, 0}}) {
    // One load is 500 of lift: 10 transports x 2500 / 500 = 50. The bomber's 1000 is halved to
    // 500, exactly one load; 900 halves to 450, which would round down to nothing but is raised to
    // 1. The fighter has lift on paper but its role carries no freight.
    UnitAirTransportMode mode;
    const AircraftId model = AddAircraft("Carrier", c.role);
    gAircraft[model].maxLoad = static_cast<int16_t>(c.maxLoad);
    Plan(mode, AddAirGroup("TG", model, 0, c.ready), true);
    // A twin of the first group, planned but not selected. If it counted, the transports would
    // reach 100 instead of 50.
    Plan(mode, AddAirGroup("Idle TG", model, 0, c.ready), false);
    EXPECT_EQ(mode.groups.Capacity(), c.capacity) << c.role << " " << c.maxLoad;
  }
}

TEST_F(Airlift, AUnitMayTakeTwoSortiesButADropOnlyOne) {
  const UnitId base = AddBase("Modlin", {20, 20});
  struct Case {
    int loadsPerSortie;
    bool unitValid;
  };
  // The unit weighs 900 loads, so 450 a sortie is just enough in two sorties, while 449 lifts 898
  // and fails.
  for (const Case c : {Case{450, true}, Case{449, false}}) {
    UnitAirTransportMode mode;
    mode.stagingBase = base;
    mode.destination = {22, 22};
    mode.cargoUnit = AddLoad({20, 20});
    // The stack is global and would still hold the group of the previous case, although the mode
    // is new each time round.
    gGame.transportStack.Clear();
    const AircraftId model = AddAircraft("Carrier", kAircraftTransport);
    // With 100 ready aircraft the factor 5 turns lift into loads: 450 x 5 x 100 / 500 = 450.
    gAircraft[model].maxLoad = static_cast<int16_t>(c.loadsPerSortie * 5);
    Plan(mode, AddAirGroup("TG", model, base, 100), true);
    EXPECT_EQ(mode.IsPlanValid(), c.unitValid) << c.loadsPerSortie;
  }
}

TEST_F(Airlift, ARightClickNeedsAFriendlyAirBaseAndKeepsTheBaseOtherwise) {
  const UnitId warsaw = AddBase("Warsaw", {20, 20}, 2000);
  FreightAirTransportMode mode;
  mode.PickStagingBase(warsaw, true);
  EXPECT_EQ(mode.stagingBase, warsaw);

  // Plock is a friendly city to which no air base was added, so the pick is refused and Warsaw
  // stays.
  mode.PickStagingBase(gCities[AddCity("Plock", {25, 25}, kSideAxis)].abUnit, true);
  EXPECT_EQ(mode.stagingBase, warsaw);
  EXPECT_TRUE(frontend.Saw(u"Must be a friendly airbase "));

  // One short of the 400 freight that a depot must hold; the base is friendly, so this refusal is
  // about freight alone.
  const UnitId empty = AddBase("Lukow", {30, 30}, 399);
  mode.PickStagingBase(empty, true);
  EXPECT_EQ(mode.stagingBase, warsaw);
  EXPECT_TRUE(frontend.Saw(u"Must have a depot with 400 freight"));
}

TEST_F(Airlift, FreightBasesGoByFreightUntilADestinationPutsTheNearestFirst) {
  const UnitId far = AddBase("Warsaw", {20, 20}, 40'000);
  const UnitId near = AddBase("Ostroleka", {34, 20}, 4'000);
  AddBase("Empty", {35, 20}, 100);
  FreightAirTransportMode mode;
  mode.RebuildStagingBases();
  // The base with 100 freight is left out, although it would be the nearest to the destination set
  // below.
  ASSERT_EQ(mode.stagingBases.size(), 2U);
  EXPECT_EQ(mode.stagingBases[0]->base, far);
  EXPECT_EQ(mode.stagingBases[0]->CargoAmount(), 10'000);
  // A distance of -1 means that there is no destination to measure from; the order then goes by
  // freight, and the rebuild takes the first base as the staging base.
  EXPECT_EQ(mode.stagingBases[0]->distance, -1);
  EXPECT_EQ(mode.stagingBase, far);

  mode.SetDestination({36, 20});
  // A new destination drops the chosen base, so that the next rebuild picks again. Now distance
  // decides: x 34 to x 36 is 2 hexes, and the base with a tenth of the freight wins.
  EXPECT_EQ(mode.stagingBase, 0);
  mode.RebuildStagingBases();
  EXPECT_EQ(mode.stagingBases[0]->base, near);
  EXPECT_EQ(mode.stagingBases[0]->distance, 2);
  EXPECT_EQ(mode.stagingBase, near);

  // Freight goes only to a friendly hex.
  mode.SetDestination({50, 20});
  EXPECT_EQ(mode.destination, (Hex{36, 20}));
  EXPECT_TRUE(frontend.Saw(u"Must be a friendly hex"));
}

TEST_F(Airlift, AUnitIsFlownOnlyToAFreeHexAtAFriendlyAirBase) {
  const UnitId base = AddBase("Modlin", {20, 20});
  AddBase("Plonsk", {30, 20});
  const UnitId unit = AddLoad({20, 20});
  UnitAirTransportMode mode;
  mode.RebuildStagingBases();
  // The rebuild fills in both the base and the unit standing there, without a click.
  EXPECT_EQ(mode.stagingBase, base);
  EXPECT_EQ(mode.cargoUnit, unit);

  // Four hexes from Plonsk, so neither at nor next to the air base.
  mode.SetDestination({34, 20});
  EXPECT_TRUE(frontend.Saw(u"Must be in or adjacent to a friendly airbase"));
  mode.SetDestination({20, 20});
  EXPECT_TRUE(frontend.Saw(u"Can't be a hex of a staging base"));
  // {31, 20} is next to Plonsk and would do, but three divisions fill the stack.
  for (int i = 0; i < 3; ++i) AddDivision(kSideAxis, {31, 20});
  mode.SetDestination({31, 20});
  EXPECT_TRUE(frontend.Saw(u"Hex stack limit of 3 units is reached"));
  // None of the three refusals has touched the destination.
  EXPECT_EQ(mode.destination, Hex{});
  mode.SetDestination({30, 21});
  EXPECT_EQ(mode.destination, (Hex{30, 21}));
}

TEST_F(Airlift, DeselectingAGroupSurvivesOneRebuild) {
  const UnitId base = AddBase("Modlin", {20, 20});
  const AirGroupId group = AddAirGroup("TG 1", transport, base, 10);
  UnitAirTransportMode mode;
  mode.groups.Rebuild(base, {}, 0);
  ASSERT_EQ(mode.groups.entries.size(), 1U);
  EXPECT_EQ(mode.groups.entries[0].distance, -1);

  // The toggle is carried over by the first rebuild and lost at the second, so code that rebuilds
  // twice after a click no longer sees the player's choice.
  mode.ToggleGroup(group);
  EXPECT_EQ(mode.groups.entries[0].selected, 1);
  mode.groups.Rebuild(base, {}, 0);
  EXPECT_EQ(mode.groups.entries[0].selected, 1);
  mode.groups.Rebuild(base, {}, 0);
  EXPECT_EQ(mode.groups.entries[0].selected, 0);
}

TEST_F(Airlift, GroupsThatCannotFlyTheTransportAreNotListed) {
  const UnitId base = AddBase("Modlin", {20, 20});
  const AirGroupId listed = AddAirGroup("TG 1", transport, base, 10);
  // These groups are kept out of both lists: one is still delayed, one is in a theatre box, one
  // has no base, and the fighter group has the wrong role.
  gAirGroups[AddAirGroup("Arriving", transport, base)].delay = 1;
  gAirGroups[AddAirGroup("In a box", transport, base)].theaterBox = 1;
  AddAirGroup("No base", transport, 0);
  const AircraftId light = AddAircraft("W 34", kAircraftTransport);
  // Just too little lift for carrying units, which is why this group shows up in the freight list
  // alone.
  gAircraft[light].maxLoad = 1999;
  const AirGroupId small = AddAirGroup("Light", light, base);
  AddAirGroup("JG 51", AddAircraft("Bf 109"), base);

  UnitAirTransportMode unitMode;
  unitMode.groups.Rebuild(base, {}, 0);
  ASSERT_EQ(unitMode.groups.entries.size(), 1U);
  EXPECT_EQ(unitMode.groups.entries[0].group, listed);
  // Freight goes in any transport. Without a destination the group with more ready aircraft comes first.
  FreightAirTransportMode freightMode;
  freightMode.groups.Rebuild(base, {}, 0);
  ASSERT_EQ(freightMode.groups.entries.size(), 2U);
  EXPECT_EQ(freightMode.groups.entries[0].group, small);
}

TEST_F(Airlift, GroupsGoPlannedSelectedByRoleThenNearestOrMostUntravelled) {
  const AircraftId bomber = AddAircraft("He 111", kAircraftLevelBomber);
  // Builds an entry by hand, without a mode or a rebuild, so that each sort key can be set by
  // itself.
  auto entry = [&](AircraftId model, int ready, int distance, int travelled, bool inPlan, bool selected) {
    transportGroupEntry_s e;
    e.group = AddAirGroup("G", model, 0, ready);
    e.distance = distance;
    e.travelPercent = travelled;
    e.inPlan = inPlan;
    e.selected = selected;
    return e;
  };
  // Each pair is built so that the later keys favour the loser. Here the planned group is a bomber
  // with 1 ready aircraft at 50 hexes and not selected, yet it goes before a selected transport
  // group with 40 ready at 1 hex.
  const auto planned = entry(bomber, 1, 50, 0, true, false);
  const auto spare = entry(transport, 40, 1, 0, false, true);
  EXPECT_TRUE(CompareTransportGroups(planned, spare, {20, 20}));
  const auto chosen = entry(bomber, 1, 50, 0, true, true);
  EXPECT_TRUE(CompareTransportGroups(chosen, planned, {20, 20}));
  const auto transports = entry(transport, 1, 50, 0, true, true);
  EXPECT_TRUE(CompareTransportGroups(transports, chosen, {20, 20}));
  // With a destination 5 hexes beat 50, although this group has already used up 90 percent of its
  // travel.
  const auto nearer = entry(transport, 1, 5, 90, true, true);
  EXPECT_TRUE(CompareTransportGroups(nearer, transports, {20, 20}));
  // Without a destination: 10 x 40 untravelled beats 1 x 100.
  EXPECT_TRUE(CompareTransportGroups(entry(transport, 40, 50, 90, true, true), transports, {}));
}

// Adds a parachute unit at {20, 20} with a preparation of 80 and a mode that already carries it.
// Tests that need drop hexes must compute them first.
class AirborneDrops : public Airlift {
 protected:
  AirborneDrops() {
    const ToeId para =
        AddToe("Parachute Regiment", kNationGermany, {{AddElement("Fallschirmjaeger"), 100}}, kToeTypeParachute);
    paratroops = AddUnit("7th Parachute", para, {20, 20});
    gUnits[paratroops].paraPrep = 80;
    mode.cargoUnit = paratroops;
  }

  UnitId paratroops = 0;
  AirborneTransportMode mode;
};

TEST_F(AirborneDrops, ANewTargetCostsHalfThePreparationUnlessTheScenarioStartsPrepared) {
  // The first question is answered with no, which must leave both the preparation and the
  // destination as they were; the second with yes.
  frontend.answers = {false, true};
  mode.SetDestination({45, 20});
  EXPECT_EQ(gUnits[paratroops].paraPrep, 80);
  EXPECT_EQ(mode.destination, Hex{});

  mode.SetDestination({45, 20});
  EXPECT_TRUE(frontend.Saw(u"Set new airdrop destination hex?"));
  // The accepted target halves 80 to 40 and is written to the unit and to the global stack as well
  // as to the mode.
  EXPECT_EQ(gUnits[paratroops].paraPrep, 40);
  EXPECT_EQ(gUnits[paratroops].ptx, 45);
  EXPECT_EQ(gGame.transportStack.target, (Hex{45, 20}));

  // On turn 1 with a starting preparation of 60 the unit is set to that value; halving would have
  // left 20.
  gGame.turn = 1;
  gGame.startPreparation = 60;
  frontend.answers = {true};
  mode.SetDestination({46, 20});
  EXPECT_EQ(gUnits[paratroops].paraPrep, 60);
}

TEST_F(AirborneDrops, DropsGoOntoEnemyHexesNearSuppliedFrontUnits) {
  const UnitId anchor = AddDivision(kSideAxis, {40, 20});
  gUnits[anchor].inSupply = 1;
  // The stacks are rebuilt after the division is placed and before the drop hexes are computed, so
  // that the computation can find it on the map.
  RebuildHexStacks();
  mode.ComputeDropHexes();
  // The reach is 8 hexes from the supplied division: x 40 to 48 is inside, x 49 is not.
  EXPECT_TRUE(mode.IsDropHex({48, 20}));
  EXPECT_FALSE(mode.IsDropHex({49, 20}));
  EXPECT_FALSE(mode.IsDropHex({38, 20}));  // the side's own
  EXPECT_TRUE(mode.IsValidDestination({45, 20}, false));

  // Without supply the division no longer opens any drop hexes. It has not moved, so recomputing
  // the drop hexes is enough and the stacks stay valid.
  gUnits[anchor].inSupply = 0;
  mode.ComputeDropHexes();
  EXPECT_FALSE(mode.IsDropHex({45, 20}));
  EXPECT_FALSE(mode.IsValidDestination({45, 20}, true));
  EXPECT_TRUE(frontend.Saw(u"Must be a valid airdrop hex"));
}

TEST_F(AirborneDrops, NothingIsWrittenPastTheMapsCornerOrIntoAMissingUnit) {
  AddLand({1, 0}, {2, 40}, kSideAxis);
  AddLand({3, 0}, {9, 9}, kSideSoviet);
  // A reach of 8 around {2, 3} runs to x -6 and y -5, so the computation has to cut off hexes
  // outside the map and still mark {5, 3}.
  gUnits[AddDivision(kSideAxis, {2, 3})].inSupply = 1;
  RebuildHexStacks();
  mode.ComputeDropHexes();
  EXPECT_TRUE(mode.IsDropHex({5, 3}));

  // Without a unit to drop, a click only moves the destination.
  gGame.turn = 1;
  gGame.startPreparation = 60;
  AirborneTransportMode empty;
  EXPECT_FALSE(empty.SetDestination({45, 20}));
  EXPECT_EQ(empty.destination, (Hex{45, 20}));
  EXPECT_EQ(gUnits.get(0).ptx, 0);
  EXPECT_EQ(gUnits.get(0).paraPrep, 0);
}

TEST_F(AirborneDrops, ADropNearAnInvasionTargetWaitsForItAndCanBeCancelled) {
  const UnitId taskForce = AddHq("Seetransportstaffel", kSideAxis, {30, 30}, kHqNavalTaskForce);
  // The target {45, 21} is next to the drop at {45, 20}, which makes the drop wait for the
  // invasion.
  gTaskForcePlans[1] = {taskForce, {45, 21}, {30, 30}};
  const AirGroupId flying = AddAirGroup("TG 1", transport, 0);
  const AirGroupId staying = AddAirGroup("TG 2", transport, 0);
  gGame.transportStack.Add(flying, true);
  gGame.transportStack.Add(staying, false);
  // Set directly and not through SetDestination, so no question is asked and the preparation stays
  // out of it.
  mode.destination = {45, 20};
  ASSERT_TRUE(mode.IsNearInvasionTarget());

  mode.Execute();
  // Executing near an invasion target schedules the jump: the unit is marked and its cur goes to
  // 0, and the selected group takes it as passenger while the unselected one stays free.
  EXPECT_EQ(gUnits[paratroops].jump, 1);
  EXPECT_EQ(gUnits[paratroops].cur, 0);
  EXPECT_EQ(gAirGroups[flying].passenger, paratroops);
  EXPECT_EQ(gAirGroups[staying].passenger, 0);
  EXPECT_TRUE(gAirTransportReset);

  // A scheduled drop keeps its target until it is cancelled.
  mode.SetDestination({46, 20});
  EXPECT_EQ(mode.destination, (Hex{45, 20}));
  // Cancelling undoes the schedule on both sides, the unit and the group that carried it.
  mode.CancelAirdrop();
  EXPECT_EQ(gUnits[paratroops].jump, 0);
  EXPECT_EQ(gUnits[paratroops].cur, 1);
  EXPECT_EQ(gAirGroups[flying].passenger, 0);

  mode.destination = {47, 20};
  EXPECT_FALSE(mode.IsNearInvasionTarget());
}

TEST_F(AirborneDrops, OnlyParachuteBrigadesAtFullStrengthCanDrop) {
  EXPECT_TRUE(IsAirdropCapableUnit(paratroops));
  gUnits[paratroops].cur = 0;
  EXPECT_FALSE(IsAirdropCapableUnit(paratroops));
  // A unit with cur at 0 is refused unless its jump is already scheduled, since scheduling is
  // itself what sets cur to 0. Being loaded rules it out even then.
  gUnits[paratroops].jump = 1;
  EXPECT_TRUE(IsAirdropCapableUnit(paratroops));
  gUnits[paratroops].loaded = 1;
  EXPECT_FALSE(IsAirdropCapableUnit(paratroops));
  EXPECT_FALSE(IsAirdropCapableUnit(AddDivision(kSideAxis, {20, 20})));
}

}  // namespace
}  // namespace qv
