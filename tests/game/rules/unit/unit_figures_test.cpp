/*
 * Checks numbers and yes-or-no answers worked out from a unit's record: men, anti-aircraft value,
 * disbanding, withdrawal, front morale and readiness for an invasion. Most tests build one or two
 * units, ask for the figure, change a single field and ask again, so that the difference shows
 * what the field does. The order of the steps within a test therefore matters.
 */
#include "engine/scoped_value.h"
#include "game/data/box_ids.h"
#include "game/data/device.h"
#include "game/rules/fronts/east_front.h"
#include "game/rules/fronts/force_table.h"
#include "game/rules/naval/amphibious.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_eligibility.h"
#include "game/rules/unit/unit_quality.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using UnitFiguresTest = GameTest;

TEST_F(UnitFiguresTest, CityFortCountsTheMenThatItHolds) {
  const UnitId division = AddDivision(kSideAxis, {});
  gUnits[division].sqd[0].dam = 20;
  EXPECT_EQ(CountUnitMen(division, false, false), 3000);
  // The last argument adds the damaged elements: 20 of them at 10 men each raise 3000 to 3200.
  EXPECT_EQ(CountUnitMen(division, false, true), 3200);

  const ToeId fortToe =
      AddToe("City Fort", kNationGermany, {{AddElement("Clerk"), 5}}, kToeTypeFort, kToeClassCityFort);
  const UnitId fort = AddUnit("Minsk", fortToe, {5, 5});
  // The fort's own 5 elements are not counted, so it holds 0 men until a unit is attached to it.
  EXPECT_EQ(CountUnitMen(fort, true, true), 0);
  gUnits[division].attachedToFort = fort;
  EXPECT_EQ(CountUnitMen(fort, true, true), 3200);
}

TEST_F(UnitFiguresTest, AttachedSupportAlwaysCountsItsDamaged) {
  AddLand({1, 0}, {9, 9}, kSideAxis);
  const UnitId division = AddDivision(kSideAxis, {5, 5});
  const ToeId toe =
      AddToe("Battalion", kNationGermany, {{AddElement("Pioneer"), 10}}, kToeTypeEngineer, kToeClassSupport);
  gUnits[AddUnit("1st", toe, {}, division)].sqd[0].dam = 2;
  // This second division reports to the first but is no support unit, so its men must not turn up
  // in the sum.
  AddDivision(kSideAxis, {5, 5}, division);
  EXPECT_EQ(CountUnitMen(division, false, false), 3000);
  // The battalion adds 10 ready and 2 damaged elements, 120 men, even though the call asks for no
  // damaged ones.
  EXPECT_EQ(CountUnitMen(division, true, false), 3120);
}

TEST_F(UnitFiguresTest, FlakUnderTheFogIsEstimatedOnce) {
  AddLand({1, 0}, {9, 9}, kSideSoviet);
  for (Side side : kPlayingSides) gGame.options[side].fogOfWar = 1;
  const UnitId enemy = AddDivision(kSideSoviet, {5, 5});
  EXPECT_EQ(UnitAirDefenceValue(enemy, true), 0);
  gUnits[enemy].detect = 1;
  // The estimate is kept and compared with the hex total below: both must show the player the same
  // figure, not a second guess.
  const int estimate = UnitAirDefenceValue(enemy, true);
  EXPECT_GE(estimate, 1);
  EXPECT_EQ(HexAirDefenceValue({5, 5}, kSideSoviet, true, true), estimate);
  EXPECT_EQ(HexAirDefenceValue({5, 5}, kSideSoviet, true, false), 0);
  EXPECT_EQ(HexAirDefenceValue({5, 5}, kSideAxis, true, true), 0);
}

TEST_F(UnitFiguresTest, OnlyAFreeSuppliedUnitDisbands) {
  AddLand({1, 0}, {9, 9}, kSideAxis);
  const UnitId id = AddUnit("1st", AddToe("Fortified Zone", kNationGermany, {}, kToeTypeFort), {5, 5});
  unit_s& unit = gUnits[id];
  EXPECT_FALSE(CanDisbandUnit(id));
  // A mark in the supply trace at the unit's hex is what makes it count as supplied.
  gSupplyTrace(5, 5) = 1;
  EXPECT_TRUE(CanDisbandUnit(id));

  unit.withTurn[0] = 80;
  unit.withDest[0] = kBoxItaly;
  EXPECT_FALSE(CanDisbandUnit(id));
  // With this option on, a planned move to a theater box no longer prevents disbanding.
  gGame.SharedOptions().enhancedTheaterBoxControl = 1;
  EXPECT_TRUE(CanDisbandUnit(id));
  // A planned removal still does, and it is found in the last slot set here, not just in the
  // first.
  unit.withDest[4] = kDestinationRemove;
  EXPECT_FALSE(CanDisbandUnit(id));
}

TEST_F(UnitFiguresTest, FlakIsSplitByCeiling) {
  const auto gun = [](int type, int ceiling, int elementClass) {
    const DeviceId device = AddDevice("Gun", type);
    gDevices[device].effCeiling = ceiling;
    gDevices[device].antiAir = 8;
    return AddElement("Gun", elementClass, kNationGermany, device);
  };
  const ToeId toe = AddToe("Flak", kNationGermany,
                           {{gun(kDeviceAaWeapon, 20'000, 22), 10},
                            {gun(kDeviceSquadWeapon, 1'000, kRifleSquadClass), 100},
                            {gun(kDeviceFlak, 30'000, kFieldGunClass), 12},
                            {gun(kDeviceHeavyGun, 30'000, kFieldGunClass), 50}});
  const UnitId unit = AddUnit("1st", toe, {5, 5});
  // Each gun is worth 80 here. The 10 light weapons count double and the 100 squad weapons a
  // quarter, so 1600 plus 2000, divided by 20, gives 180.
  EXPECT_EQ(UnitAirDefenceValue(unit, true), (10 * 80 * 2 + 100 * 80 / 4) / 20);
  // At height only the 12 flak guns count, for 48. The 50 heavy guns reach as high but are left
  // out of both values because of their device type.
  EXPECT_EQ(UnitAirDefenceValue(unit, false), 12 * 80 / 20);
  gUnits[unit].loaded = kLoadedRail;
  EXPECT_EQ(UnitAirDefenceValue(unit, true), 0);
}

TEST_F(UnitFiguresTest, VariationStaysWithinThePercentage) {
  EXPECT_EQ(RandomizeByStreamPercent(1, 1000, 0), 1000);
  for (int i = 0; i < 200; ++i) {
    EXPECT_NEAR(RandomizeByStreamPercent(1, 100'000'000, 50), 100'000'000, 49'000'000);
    // A spread of 500 percent could take 10 far below zero, so the result has to be held at 0 or
    // more.
    EXPECT_GE(RandomizeByStreamPercent(1, 10, 500), 0);
  }
}

TEST_F(UnitFiguresTest, WithdrawalIsDueFiveTurnsAhead) {
  const UnitId unit = AddDivision(kSideAxis, {5, 5});
  EXPECT_FALSE(IsUnitScheduleDue(unit));
  gUnits[unit].withDest[0] = kBoxItaly;
  // From turn 50, turn 56 is six turns away and too far; turn 55 is just within the limit.
  gUnits[unit].withTurn[0] = 56;
  EXPECT_FALSE(IsUnitScheduleDue(unit));
  gUnits[unit].withTurn[0] = 55;
  EXPECT_TRUE(IsUnitScheduleDue(unit));
}

TEST_F(UnitFiguresTest, FrontMoraleStopsAtItsLimits) {
  const UnitId atFront = AddDivision(kSideAxis, {});
  const UnitId elsewhere = AddDivision(kSideAxis, {5, 5});
  gUnits[atFront].delay = kDelayEastFront;
  gAirGroups[1].ready = 75;
  gUnits[atFront].morale = 71;
  // Many more steps than needed are made, so that the value must have stopped at its limit rather
  // than happened to be there.
  for (int i = 0; i < 40; ++i) AdjustFrontMoraleByAirGroup(1, true);
  EXPECT_EQ(gUnits[atFront].morale, 91);

  // The force entry is changed for this test alone and is put back when the scope ends.
  const ScopedValue force(gUnitForceTable[elsewhere].force, 10'000);
  for (int i = 0; i < 60; ++i) AdjustFrontMorale(elsewhere, false);
  EXPECT_EQ(gUnits[atFront].morale, 40);
  // The unit on the map is not delayed to the East Front, so its morale stays where it was through
  // both loops.
  EXPECT_EQ(gUnits[elsewhere].morale, 70);
}

TEST_F(UnitFiguresTest, AssaultNeedsAPreparedFormation) {
  const UnitId taskForce = AddHq("TF", kSideAxis, {5, 5}, kHqNavalTaskForce);
  const UnitId division = AddDivision(kSideAxis, {5, 5});
  gUnits[division].amphibPrep = 29;
  // This is a reference to the game's own selection, so changes made by the assault show up in the
  // checks below.
  hexUnitList_s& order = gGame.selectedStack;
  order.Add(taskForce, false);
  order.Add(division, true);

  LaunchAmphibiousAssault(taskForce);  // declined
  EXPECT_TRUE(frontend.messages.empty());
  frontend.answers = {true};
  // Once confirmed, the launch finds the division's preparation of 29 too low. It reports this and
  // turns the selection round: the task force is flagged and the division is not.
  LaunchAmphibiousAssault(taskForce);
  EXPECT_TRUE(frontend.Saw(u"No eligible units availble to invade."));
  EXPECT_EQ(order.flags[0], 1);
  EXPECT_EQ(order.flags[1], 0);
}

}  // namespace
}  // namespace qv
