/*
 * Computes the supplies, ammunition, fuel and vehicles that units need and compares them with
 * totals worked out by hand. Tests build a regiment of known size, vary one condition such as
 * transport, date, status or movement, and read the four needs back from the unit record. The
 * needs are stored in the unit, so a recomputation replaces the previous values. Calls for a whole
 * side also assign or wear out trucks, which the later tests follow into the pool and the log.
 */
#include "game/turn/supply/supply_needs.h"

#include <array>

#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/supply_records.h"
#include "game/log/game_log.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/unit/unit_counts.h"
#include "support/forces_fixture.h"

namespace qv {
namespace {

// Supplies, ammunition, fuel and vehicles.
using Needs = std::array<int, 4>;

// The strip of Axis land gives the units ground to stand on; the default hex of a regiment lies
// inside it.
class SupplyNeedsTest : public GameTest {
 protected:
  SupplyNeedsTest() { AddLand({5, 5}, {20, 20}, kSideAxis); }

  // 100 squads and 10 guns, all of 10 men and with a fuel use of 2. It holds 150 tons.
  static UnitId AddRegiment(NationId nation, int mtzType, Hex hex = {10, 10}, UnitId hq = 0) {
    // New elements and a new organisation are made on every call, so changing one regiment's data
    // leaves the others alone. The squad is in slot 0 and the gun in slot 1.
    const ElementId squad = AddElement("Squad", kRifleSquadClass, nation);
    const ElementId gun = AddElement("Gun", kFieldGunClass, nation);
    gGroundElements[squad].fuelUse = gGroundElements[gun].fuelUse = 2;
    gGroundElements[gun].supplyUse = 100;
    // An empty hex makes a support organisation, for a regiment that is attached to a headquarters
    // or a city instead of standing on the map.
    const ToeId toe = AddToe("Regiment", nation, {{squad, 100}, {gun, 10}}, kToeTypeInfantry,
                             hex.x > 0 ? kToeClassCombat : kToeClassSupport);
    gObList[toe].mtzType = mtzType;
    return AddUnit("1st", toe, hex, hq);
  }

  static Needs Stored(UnitId id) { return {gUnits[id].sNeed, gUnits[id].aNeed, gUnits[id].fNeed, gUnits[id].vNeed}; }

  static Needs Computed(UnitId id) {
    SetUnitSupplyRequirement(id);
    return Stored(id);
  }
};

// The men eat 1,100 x 21 = 23,100, the gun teams' horses 1,600; the ammunition is (1,000 + 1,000) x 30 + 10.
TEST_F(SupplyNeedsTest, TransportDecidesBetweenFodderAndFuel) {
  // Fodder for the gun teams gives 23,100 + 1,600 = 24,700. In the next row 50 vehicles add 50
  // supplies and 50 x 300 fuel to the minimum of 10. In the third the guns are towed, so the
  // fodder goes and 112 vehicles add 112: 23,212.
  EXPECT_EQ(Computed(AddRegiment(kNationGermany, 0)), (Needs{24'700, 60'010, 10, 0}));
  EXPECT_EQ(Computed(AddRegiment(kNationGermany, 1)), (Needs{24'750, 60'010, 15'010, 50}));
  EXPECT_EQ(Computed(AddRegiment(kNationGermany, 2)), (Needs{23'212, 60'010, 320 + 33'610, 10 + 112}));

  // With the whole regiment on wheels, its 100 squads and 10 guns need 110 vehicles, besides the
  // same 112 as before.
  const Needs onTrucks{23'212, 60'010, 11'000 + 33'610, 110 + 112};
  const UnitId motorized = AddRegiment(kNationGermany, 1);
  gUnits[motorized].motorized = kMotorizedPermanent;
  gUnits[motorized].inSupply = 3;
  EXPECT_EQ(Computed(motorized), onTrucks);
  // The attached regiment is not marked as motorized itself. It takes both its transport and its
  // supply state from the unit above it.
  const UnitId attached = AddRegiment(kNationGermany, 1, {}, motorized);
  EXPECT_EQ(Computed(attached), onTrucks);
  EXPECT_EQ(gUnits[attached].inSupply, 3);
}

TEST_F(SupplyNeedsTest, EmptyUnitKeepsTheMinimumAndTwoDamagedCountAsOne) {
  // Without any elements the needs stop at a floor and do not fall to zero.
  EXPECT_EQ(Computed(AddUnit("Cadre", AddToe("Cadre", kNationGermany), {10, 10})), (Needs{2000, 10, 10, 0}));
  const UnitId id = AddRegiment(kNationGermany, 1);
  const Needs whole = Computed(id);
  // Eight ready guns and 5 damaged ones count as 8 + 5 / 2 = 10, with the half dropped, so the
  // needs equal those of the full slot.
  gUnits[id].sqd[1].num = 8;
  gUnits[id].sqd[1].dam = 5;
  EXPECT_EQ(Computed(id), whole);
}

TEST_F(SupplyNeedsTest, SupportUnitInACityKeepsItsSupplyState) {
  // The location of a city stands where a headquarters id would, so this unit has no command above
  // it to copy a supply state from.
  const UnitId id = AddRegiment(kNationGermany, 0, {}, LocationOfCity(AddCity("Minsk", {10, 10}, kSideAxis)));
  SetUnitSupplyRequirement(id);
  EXPECT_EQ(gUnits[id].inSupply, 1);
  EXPECT_FALSE(IsUnitInTopCommandList(id));
}

TEST_F(SupplyNeedsTest, AirBaseFeedsOnlyTheGroupsThatHaveArrived) {
  const UnitId base = AddAirBase(AddCity("Minsk", {10, 10}, kSideAxis));
  const Needs empty = Computed(base);
  const AircraftId model = AddAircraft("Bomber", kAircraftLevelBomber);
  gAircraft[model].crew = 5;
  airGroup_s& group = gAirGroups[AddAirGroup("KG 2", model, base)];
  group.pilotNum = 40;
  EXPECT_NE(Computed(base), empty);
  // The same group is switched from arrived to delayed, so the delay alone brings the needs back
  // to those of the empty base.
  group.delay = 3;
  EXPECT_EQ(Computed(base), empty);
}

TEST_F(SupplyNeedsTest, SovietGunsAreRationedFromOctober1941ToTheEndOf1943) {
  const UnitId front = AddHq("Western Front", kSideSoviet, {11, 10}, kHqArmyGroup);
  // The regiment is two levels below the front, so the assault status set later has to be found by
  // going up the chain of command.
  const UnitId id =
      AddRegiment(kNationSovietUnion, 0, {10, 10}, AddHq("5th Army", kSideSoviet, {12, 10}, kHqArmy, front));
  const auto gunAmmoOn = [&](int year, int month, int day) {
    SetDate(year, month, day);
    // Takes off the squads' 1,000 x 30 and the minimum of 10, which leaves the ammunition for the
    // guns.
    return Computed(id)[1] - 30'010;
  };
  // The first factor is the ration in tenths and the second grows by one a year, from 2 in 1941 to
  // 5 in 1944. Rationing cuts 12,000 to 10 x 2 x 600 x 0.6 = 7,200.
  EXPECT_EQ(gunAmmoOn(1941, 9, 30), 10 * 2 * 600);
  EXPECT_EQ(gunAmmoOn(1941, 10, 1), 6 * 2 * 600);
  EXPECT_EQ(gunAmmoOn(1943, 12, 31), 6 * 4 * 600);
  EXPECT_EQ(gunAmmoOn(1944, 1, 1), 10 * 5 * 600);
  gGame.assaultHqs[3].soviet = front;
  // An assault front lifts the ration from 6 tenths to 9, not to the full amount.
  EXPECT_EQ(gunAmmoOn(1942, 6, 1), 9 * 3 * 600);
}

TEST_F(SupplyNeedsTest, OnlyMobileUnitsAreGivenTheirTrucksBeforeTheFirstTurn) {
  gGame.turn = 0;
  const UnitId mobile = AddRegiment(kNationGermany, 1);
  const UnitId dugIn = AddRegiment(kNationGermany, 1);
  gGame.unitStatus[dugIn] = UnitStatus::Static;
  SetAllUnitsSupplyRequirement(kSideAxis, false);
  // The mobile regiment ends with exactly its need of 50, while the static one needs none and
  // keeps the 100 it had.
  EXPECT_EQ(gUnits[mobile].truck, 50);
  EXPECT_EQ(gUnits[dugIn].vNeed, 0);
  EXPECT_EQ(gUnits[dugIn].truck, 100);
}

TEST_F(SupplyNeedsTest, NewGunsRaiseTheNeedsAtOnce) {
  const UnitId horsed = AddRegiment(kNationGermany, 1);
  AddElementSupplyNeeds(horsed, gUnits[horsed].sqd[1].u, 4);
  // The stored values are read without recomputing, since that would replace the increments under
  // test. Towed guns take 120 more fuel and 4 more vehicles than horse-drawn ones: 30 fuel and one
  // vehicle for each of the 4 guns.
  EXPECT_EQ(Stored(horsed), (Needs{100'600, 102'000, 100'000, 100}));
  const UnitId towed = AddRegiment(kNationGermany, 2);
  AddElementSupplyNeeds(towed, gUnits[towed].sqd[1].u, 4);
  EXPECT_EQ(Stored(towed), (Needs{100'840, 102'000, 100'120, 104}));
}

TEST_F(SupplyNeedsTest, MovingWearsOutTrucksAndMostCanBeRepaired) {
  AddResourceElements();
  const UnitId marched = AddRegiment(kNationGermany, 1);
  const UnitId attached = AddRegiment(kNationGermany, 1, {}, marched);
  const UnitId fewTrucks = AddRegiment(kNationGermany, 1);
  gUnits[marched].moved = 16;
  // The attached regiment hardly moved itself, yet it loses 20 trucks as the one it belongs to
  // does, because it marches with it.
  gUnits[attached].moved = 1;
  gUnits[fewTrucks].moved = 8;
  gUnits[fewTrucks].truck = 9;

  SetAllUnitsSupplyRequirement(kSideAxis, true);
  EXPECT_EQ(gUnits[marched].truck, 80);
  EXPECT_EQ(gUnitSupply[attached].vehicleAttrition, 20);
  EXPECT_EQ(gUnits[fewTrucks].truck, 9);
  // The two regiments wear out 20 + 20 = 40 trucks. Of these 36 can be repaired and go to the
  // pool, and 4 are lost for good. The nine trucks of the third regiment are too few to lose any.
  EXPECT_EQ(AdjustType96Pool(kSideAxis, 0), 36);
  EXPECT_EQ(gLog[gLog.size() - 2].text, u"4 trucks were lost this turn during unit movement");
}

TEST_F(ForcesTest, DivisionsHaveTheirHistoricalSize) {
  AddLand({5, 5}, {20, 20}, kSideAxis);
  const UnitId infantry = AddInfantryDivision(kSideAxis, {10, 10});
  const UnitId rifles = AddInfantryDivision(kSideSoviet, {11, 10});
  const UnitId panzers = AddTankDivision(kSideAxis, {12, 10});
  const UnitId tanks = AddTankDivision(kSideSoviet, {13, 10});
  EXPECT_NEAR(gUnits[infantry].men, 15'000, 500);
  EXPECT_NEAR(gUnits[rifles].men, 10'000, 500);
  EXPECT_NEAR(gUnits[panzers].men, 13'000, 500);
  EXPECT_NEAR(gUnits[tanks].men, 8'000, 500);
  EXPECT_EQ(CountUnitAfv(panzers, false, true), 150);
  EXPECT_GT(gUnits[panzers].fNeed, 2 * gUnits[infantry].fNeed);
  AddArtilleryRegiment(kSideAxis, infantry);
  // The regiment is attached after the division was built, so the count has to include attached
  // units to reach 147 + 36.
  EXPECT_EQ(CountUnitGuns(infantry, true, true), 147 + 36);
}

}  // namespace
}  // namespace qv
