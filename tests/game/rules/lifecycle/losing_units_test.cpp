/*
 * Checks what happens to units that are destroyed, driven from their hex or brought in from off
 * the map. A common fixture supplies a front between columns 149 and 150, supply, the two high
 * commands and helpers for cities and support units. The tests place units, call the rule and read
 * the outcome from the shared unit records, pools, log and front end messages. Rebuilt units turn
 * up in new slots, so the order in which a test creates units decides which ids it must look at
 * afterwards.
 */
#include <algorithm>

#include "game/data/destroyed_units.h"
#include "game/data/pilot.h"
#include "game/log/game_log.h"
#include "game/rules/lifecycle/arrival.h"
#include "game/rules/lifecycle/elimination.h"
#include "game/rules/lifecycle/eviction.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/theatre/theater_box.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class UnitFateTest : public GameTest {
 protected:
  // Axis land up to column 149, Soviet land beyond, all in supply.
  UnitFateTest() {
    AddNations();
    AddResourceElements();
    AddLand({110, 60}, {149, 120}, kSideAxis);
    AddLand({150, 60}, {200, 120}, kSideSoviet);
    // A low trace means good supply: AddRearCity lowers it to 10, and a city at 900 is refused as
    // a refuge.
    gSupplyTrace.fill(500);
    gGame.rebuildDelay = 2;
    // German rebuilding depends on cities held at home; one test hands over city 49 to stop it.
    for (CityId city : {kCityBerlin, 9, 49, 53, 1118}) gCities[city].player = kSideAxis;
    okh = AddHq("OKH", kSideAxis, {110, 60}, kHqHighCommand);
    stavka = AddHq("STAVKA", kSideSoviet, {200, 60}, kHqHighCommand);
  }

  static bool Logged(std::u16string_view part) {
    return std::ranges::any_of(gLog,
                               [part](const log_s& entry) { return entry.text.find(part) != std::u16string::npos; });
  }

  // Creates a battalion of 12 guns with no hex of its own; it belongs to hq and goes down with it
  // when that unit is eliminated. Every call adds a separate template.
  static UnitId AddSupportUnit(UnitId hq, int type = kToeTypeArtillery) {
    const ToeId toe =
        AddToe("Battalion", kNationGermany, {{AddElement("Gun", kFieldGunClass), 12}}, type, kToeClassSupport);
    gObList[toe].formSize = kFormSizeBattalion;
    return AddUnit("1st", toe, {}, hq);
  }

  static CityId AddRearCity(Hex hex, Side side) {
    gSupplyTrace[hex] = 10;
    const CityId city = AddCity("City", hex, side);
    gCities[city].pop = 10;
    gHexes[hex].rail[side] = 1;
    return city;
  }

  // An eliminated unit keeps its slot, marked by the delay and a position off the map; an unused
  // slot has type 0 instead.
  static bool IsOutOfPlay(UnitId id) { return gUnits[id].delay == kDelayEliminated && gUnits[id].x < 1; }

  UnitId okh;
  UnitId stavka;
};

using EliminationTest = UnitFateTest;

TEST_F(EliminationTest, RifleDivisionOfOctober1941Reorganizes) {
  SetDate(1941, 10, 20);
  gGame.side = kSideSoviet;
  const UnitId id = AddDivision(kSideSoviet, {160, 100});

  EliminateUnit(id, true);

  EXPECT_TRUE(IsOutOfPlay(id));
  EXPECT_EQ(gDunits[0].unit, id);
  // 300 squads of 10 men each, all counted as captured.
  EXPECT_EQ(gGame.menLosses[kSideSoviet].captured, 3000);
  EXPECT_TRUE(Logged(u"104th Rifle Division is reorganizing"));
  // The first Soviet successor goes to slot 1800, while the lost unit keeps its own.
  const unit_s& successor = gUnits[1800];
  EXPECT_EQ(UnitFullName(1800), "104th Rifle Division");
  EXPECT_EQ(successor.theaterBox, kBoxSovietReserve);
  EXPECT_EQ(successor.hhq, stavka);
  EXPECT_TRUE(successor.delay >= 4 && successor.delay <= 26);
  EXPECT_EQ(GetCurrentDate(), (Date{1941, 10, 20}));
  EXPECT_EQ(gGame.turn, 50);
}

TEST_F(EliminationTest, LaterOnlyAScheduledSovietUnitReturns) {
  SetDate(1941, 11, 1);
  const UnitId plain = AddDivision(kSideSoviet, {160, 100});
  const UnitId scheduled = AddDivision(kSideSoviet, {160, 100});
  gUnits[scheduled].withTurn[0] = 90;

  // The plain unit goes first: slot 1800 must still be empty before the scheduled one takes it and
  // carries over its withdrawal turn of 90.
  EliminateUnit(plain, true);
  EXPECT_TRUE(IsOutOfPlay(plain));
  EXPECT_EQ(gUnits[1800].type, 0);
  EliminateUnit(scheduled, true);
  EXPECT_EQ(gUnits[1800].withTurn[0], 90);
}

TEST_F(EliminationTest, TankDivisionReturnsAsABrigade) {
  SetDate(1941, 8, 1);
  // With number 1 already taken by this brigade, the returning one becomes the 2nd.
  AddUnit("1st", AddToe("Tank Brigade", kNationSovietUnion), {170, 100});
  EliminateUnit(AddUnit("40th", AddToe("Tank Division", kNationSovietUnion), {160, 100}), true);
  EXPECT_EQ(UnitFullName(1800), "2nd Tank Brigade");
  EXPECT_EQ(gUnits[1800].delay, 11);
}

TEST_F(EliminationTest, GermanUnitsAreRebuiltInFreshSlotsWhileTheHomelandHolds) {
  const UnitId division = AddDivision(kSideAxis, {140, 100});
  const UnitId battalion = AddSupportUnit(division);
  // Created last so that the next free slots are late + 1 and late + 2.
  const UnitId late = AddDivision(kSideAxis, {141, 100});

  EliminateUnit(division, true);

  EXPECT_TRUE(IsOutOfPlay(division) && IsOutOfPlay(battalion));
  EXPECT_EQ(gUnits[division].frozen, 6);
  // Each delay is the fixture's rebuildDelay of 2 plus a part that differs between the two units,
  // 1 and 9 here.
  EXPECT_EQ(gUnits[late + 1].delay, 2 + 1);
  EXPECT_EQ(gUnits[late + 2].delay, 2 + 9);
  EXPECT_EQ(gUnits[late + 2].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gUnits[late + 2].hhq, okh);

  // With this city lost no replacement appears, so the next slot stays empty.
  gCities[49].player = kSideSoviet;
  EliminateUnit(late, true);
  EXPECT_EQ(gUnits[late + 3].type, 0);
}

TEST_F(EliminationTest, CircularChainOfCommandEnds) {
  const UnitId first = AddSupportUnit(0);
  const UnitId second = AddSupportUnit(first);
  // Each now reports to the other. Elimination passes down to subordinates, so it has to stop at a
  // unit already dealt with or it would never return.
  SetUnitHq(first, second);
  EliminateUnit(first, false);
  EXPECT_TRUE(IsOutOfPlay(first) && IsOutOfPlay(second));
}

TEST_F(EliminationTest, OnlyRoutedOrSurroundedUnitsLetElementsEscape) {
  // Destroys a new division next to the Soviet one and returns how many squads reached the pool.
  // The exchange zeroes the pool, so each call counts its own escapees only.
  const auto escapees = [](bool routed, int inSupply) {
    const UnitId id = AddDivision(kSideAxis, {149, 100});
    const ElementId squad = gUnits[id].sqd[0].u;
    gUnits[id].routed = routed;
    gUnits[id].inSupply = inSupply;
    EliminateUnit(id, false);
    return std::exchange(gGroundPools[kNationGermany][squad], 0);
  };
  AddDivision(kSideSoviet, {150, 100});
  EXPECT_EQ(escapees(false, 1), 0);
  EXPECT_EQ(escapees(true, 0), 0);
  // Experience 70 beats any pursuit from one hex away.
  EXPECT_EQ(escapees(true, 1), 300);
  // The manpower pool is not reset between calls, so 3000 is 300 squads of 10 men from the last
  // call alone.
  EXPECT_EQ(ManpowerPool(kNationGermany), 3000);
  const int captured = gGroundPools[kNationSovietUnion][ResourceElement(kClassTruck)];
  // How many trucks are captured varies, hence the tolerance, but captured and lost ones must add
  // up to 300.
  EXPECT_NEAR(captured, 150, 30);
  EXPECT_EQ(gGame.trucksLostInCombat[kSideAxis].total, 300 - captured);
}

TEST_F(EliminationTest, AirBaseTakesItsPlanesWithIt) {
  const UnitId base = AddAirBase(AddCity("Field", {140, 100}, kSideAxis));
  const AirGroupId group = AddAirGroup("I", AddAircraft("Fighter"), base, 2);
  EliminateUnit(base, true);
  EXPECT_TRUE(IsOutOfPlay(base));
  EXPECT_EQ(gAirGroups[group].ready, 0);
  EXPECT_EQ(gPlanes[2].group, -1);
}

using EvictionTest = UnitFateTest;

TEST_F(EvictionTest, HqFallsBackToTheNearestCityAndLeavesStocksToTheCaptor) {
  const UnitId hq = AddHq("Corps", kSideAxis, {140, 100});
  gUnits[hq].morale = 0;
  gUnits[hq].sup = 400'000;
  gUnits[hq].fuel = 600'000;
  AddRearCity({120, 100}, kSideAxis);
  AddRearCity({130, 100}, kSideAxis);
  // Closest of the three at 5 columns, but its trace of 900 rules it out, so the HQ goes 10
  // columns back to {130, 100}.
  gSupplyTrace[gCities[AddRearCity({135, 100}, kSideAxis)].hex()] = 900;
  // The stocks go to the HQ of the moving unit, so the captor has to report to stavka.
  gGame.movingUnit = AddDivision(kSideSoviet, {141, 100}, stavka);

  EvictUnitFromHex(hq);

  EXPECT_EQ(gUnits[hq].hex(), (Hex{130, 100}));
  EXPECT_EQ(gUnits[hq].cur, 0);
  EXPECT_TRUE(frontend.Saw(u"units capture 5 tons of supply and 10 tons of fuel"));
  EXPECT_EQ(gUnits[stavka].fuel, 120'000);
}

TEST_F(EvictionTest, CombatUnitJoinsItsHqUnlessItIsCutOff) {
  const UnitId hq = AddHq("Corps", kSideAxis, {135, 100});
  const UnitId supplied = AddDivision(kSideAxis, {140, 100}, hq);
  const UnitId cutOff = AddDivision(kSideAxis, {140, 100}, hq);
  // Supply is the only difference between the two divisions, which share a hex and an HQ.
  gUnits[cutOff].inSupply = 0;

  EvictUnitFromHex(supplied);
  EvictUnitFromHex(cutOff);

  EXPECT_NEAR(gUnits[supplied].x, 135, 2);
  EXPECT_TRUE(IsOutOfPlay(cutOff));
}

TEST_F(EvictionTest, CityFortFallsAndItsGarrisonFlees) {
  const UnitId fort =
      AddUnit("Riga", AddToe("City Fort", kNationGermany, {}, kToeTypeFort, kToeClassCityFort), {140, 100});
  const UnitId garrison = AddDivision(kSideAxis, {});
  // The garrison has no hex of its own; this link is how the fall of the fort reaches it.
  gUnits[garrison].attachedToFort = fort;
  AddRearCity({134, 100}, kSideAxis);

  EvictUnitFromHex(fort);

  EXPECT_TRUE(IsOutOfPlay(fort));
  EXPECT_EQ(gUnits[garrison].hex(), (Hex{134, 100}));
}

TEST_F(EvictionTest, EngineersLeaveAFallenCityAndImmobileUnitsSurrender) {
  const CityId city = AddRearCity({140, 100}, kSideAxis);
  const UnitId engineers = AddSupportUnit(okh, kToeTypeEngineer);
  const UnitId flak = AddSupportUnit(okh, kToeTypeAntiAircraft);
  gUnits[engineers].atCity = gUnits[flak].atCity = city;

  SurrenderUnitsAtCity(city);

  EXPECT_EQ(gUnits[engineers].delay, 0);
  EXPECT_TRUE(IsOutOfPlay(flak));
  // One message in all: the engineers leave silently.
  EXPECT_EQ(frontend.messages, std::vector<std::u16string>{u"1st Battalion surrenders !!!"});
}

class ArrivalTest : public UnitFateTest {
 protected:
  // Creates a division off the map and runs its arrival. An empty arrival hex leaves the choice of
  // place to the rules.
  static UnitId Arrive(Side side, Hex arrivalHex = {}, BoxId box = 0) {
    const UnitId id = AddDivision(side, {});
    gUnits[id].ax = arrivalHex.x;
    gUnits[id].ay = arrivalHex.y;
    ProcessUnitArrival(id, ArrivalMode::Scheduled, box);
    return id;
  }
};

TEST_F(ArrivalTest, FullArrivalHexSpillsIntoItsEmptiestNeighbour) {
  // Three units fill the hex. The fourth goes to {131, 100}, and the fifth to {130, 101} because
  // the first neighbour now holds a unit.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gUnits[Arrive(kSideAxis, {130, 100})].hex(), (Hex{130, 100}));
  EXPECT_TRUE(Logged(u"104th Infantry Division ARRIVED at 130,100 (men 3000, guns 0, afv 0)"));
  EXPECT_EQ(gUnits[Arrive(kSideAxis, {130, 100})].hex(), (Hex{131, 100}));
  EXPECT_EQ(gUnits[Arrive(kSideAxis, {130, 100})].hex(), (Hex{130, 101}));
}

TEST_F(ArrivalTest, SovietReinforcementTakesTheWesternmostSafeCityOrWaits) {
  AddDivision(kSideAxis, {149, 100});
  AddRearCity({160, 100}, kSideSoviet);
  // The enemy is 11 columns from this city, which is too close, so the unit waits with a delay of
  // 1.
  EXPECT_EQ(gUnits[Arrive(kSideSoviet)].delay, 1);
  AddRearCity({165, 70}, kSideSoviet);
  EXPECT_EQ(gUnits[Arrive(kSideSoviet)].hex(), (Hex{165, 70}));
  AddRearCity({190, 100}, kSideSoviet);
  AddRearCity({180, 100}, kSideSoviet);
  // {165, 70} already received a unit; of the two new cities the western one wins although it was
  // added last.
  EXPECT_EQ(gUnits[Arrive(kSideSoviet)].hex(), (Hex{180, 100}));
}

TEST_F(ArrivalTest, UnitFromABoxDetrainsNearItsEntryUnderOkh) {
  gTheaterBoxes.resize(kBoxAxisReserve + 1);
  gTheaterBoxes[kBoxAxisReserve].name = u"Reserve";
  gTheaterBoxes[kBoxAxisReserve].arrival = {125, 100};
  // The line starts 3 columns from the entry hex, and that near end is where the unit detrains.
  AddRail({128, 100}, {135, 100}, kSideAxis);

  const UnitId id = Arrive(kSideAxis, {}, kBoxAxisReserve);

  EXPECT_TRUE(Logged(u"ARRIVED at 128,100 (men 3000, guns 0, afv 0) from Reserve"));
  EXPECT_EQ(gUnits[id].hhq, okh);
  EXPECT_EQ(gGame.unitStatus[id], UnitStatus::Refit);
}

}  // namespace
}  // namespace qv
