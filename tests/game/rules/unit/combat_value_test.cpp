/*
 * Pins the combat value of units with exact numbers, and the losses that interdiction causes
 * within wider bounds. Nearly all the tests start from the fixture's one Axis division, worth 441,
 * change its hex or its record, and compare the new value with that base. Expected values are
 * whole numbers with fractions dropped. Several tests change the same unit step by step, so the
 * order of their lines matters.
 */
#include "game/rules/unit/combat_value.h"

#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/toe.h"
#include "game/rules/unit/interdiction_losses.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class CombatValueTest : public GameTest {
 protected:
  static constexpr Hex kHere{100, 100};
  // 300 squads worth 3 each, at experience and morale 70.
  static constexpr int kDivisionValue = 441;

  CombatValueTest() { AddLand({95, 95}, {105, 105}, kSideAxis); }

  static int Raw(UnitId id, CombatRole role) { return UnitEffectiveCombatValue(id, role, {.raw = true}); }

  // Members are initialised in the order of declaration, so division must stay ahead of unit,
  // which uses it as an index. Both exist before the constructor's body lays the land.
  UnitId division = AddDivision(kSideAxis, kHere);
  unit_s& unit = gUnits[division];
};

// The clear-terrain factors fit 1 plus 1 for each full 50 fort points: 120 gives 3 and 250 gives
// 6. A unit in reserve gains nothing from 120 points there, yet does from 250, and in heavy urban
// terrain it gains even with 120. The town stands in every case, so terrain alone makes that last
// difference.
TEST_F(CombatValueTest, DefenceMultipliesByFortsAndCover) {
  const struct {
    int terrain;
    int fortPoints;
    bool reserve;
    int value;
  } kCases[] = {
      {kTerrainClear, 0, false, kDivisionValue},
      {kTerrainClear, 120, false, 3 * kDivisionValue},
      {kTerrainClear, 120, true, kDivisionValue},
      {kTerrainClear, 250, true, 6 * kDivisionValue},
      {kTerrainHeavyUrban, 120, true, 7 * 4 * kDivisionValue},
  };
  AddCity("Town", kHere, kSideAxis);
  for (const auto& [terrain, fortPoints, reserve, value] : kCases) {
    gHexes[kHere].terrain = terrain;
    gHexControl[kHere].fortPoints = fortPoints;
    unit.reserve = reserve;
    EXPECT_EQ(Raw(division, CombatRole::Defence), value) << terrain << " " << fortPoints;
    EXPECT_EQ(Raw(division, CombatRole::Attack), kDivisionValue);
  }
}

// By the same count 150 points give a factor of 4, halved to 2, while 200 points give 5 and keep
// it.
TEST_F(CombatValueTest, IsolationHalvesAllButAStronghold) {
  unit.inSupply = 0;
  gHexControl[kHere].fortPoints = 150;
  EXPECT_EQ(Raw(division, CombatRole::Defence), 2 * kDivisionValue);
  gHexControl[kHere].fortPoints = 200;
  EXPECT_EQ(Raw(division, CombatRole::Defence), 5 * kDivisionValue);
}

// Each change stays in force for the checks after it. Preparation of 50 adds half to the attack
// (441 * 1.5 = 661), but not to the defence, which fatigue of 100 cuts to two thirds, 294. With
// 200 of 300 squads disrupted, the ready third is worth 98. Loaded on rail, all the squads
// together count an eighth: 294 / 8 = 36.
TEST_F(CombatValueTest, TheUnitsStateCounts) {
  unit.comPrep = 50;
  EXPECT_EQ(Raw(division, CombatRole::Attack), 661);
  unit.sqd[0].fat = 100;
  EXPECT_EQ(Raw(division, CombatRole::Defence), 294);
  unit.sqd[0].dis = 200;
  EXPECT_EQ(UnitEffectiveCombatValue(division, CombatRole::Defence, {.raw = true, .readyOnly = true}), 98);
  unit.loaded = kLoadedRail;
  EXPECT_EQ(Raw(division, CombatRole::Defence), 36);
  unit.routed = 1;
  EXPECT_EQ(Raw(division, CombatRole::Defence), 0);
}

TEST_F(CombatValueTest, HoldersCountWhatTheyHold) {
  const UnitId hq = AddHq("Corps", kSideAxis, kHere);
  AddDivision(kSideAxis, {}, hq);
  EXPECT_EQ(Raw(hq, CombatRole::Defence), kDivisionValue);
  EXPECT_EQ(UnitEffectiveCombatValue(hq, CombatRole::Defence, {.raw = true, .noAttached = true}), 0);

  const UnitId fort = AddUnit("Town", AddToe("Fort", kNationGermany, {}, kToeTypeFort, kToeClassCityFort), kHere);
  // The division leaves the map and is tied to the fort by attachedToFort alone, so the fort's
  // value can come from nowhere else.
  unit.x = unit.y = 0;
  unit.attachedToFort = fort;
  EXPECT_EQ(Raw(fort, CombatRole::Defence), kDivisionValue);

  const UnitId base = AddAirBase(AddCity("Field", {101, 100}, kSideAxis));
  gAirGroups[AddAirGroup("I./1", AddAircraft("Fighter"), base, 5)].damaged = 3;
  // The group's 5 ready aircraft count in attack; defence adds the 3 damaged ones.
  EXPECT_EQ(Raw(base, CombatRole::Attack), 5);
  EXPECT_EQ(Raw(base, CombatRole::Defence), 8);
}

TEST_F(CombatValueTest, AskingForTheCachedValueGivesTheEstimate) {
  gGame.options[kSideSoviet].fogOfWar = 1;
  unit.combatValue1 = 400;
  unit.reconValue1 = 9000;
  EXPECT_EQ(UnitEffectiveCombatValue(division, CombatRole::Defence, {.useCached = true}), 9000);
  // Called for its effect on the record: a plain request clears the stored estimate.
  UnitEffectiveCombatValue(division, CombatRole::Defence);
  EXPECT_EQ(unit.reconValue1, 0);
}

TEST_F(CombatValueTest, CloseTerrainAndAgeLessenTanks) {
  const ElementId tank = AddElement("Tank", kMediumTankClass);
  // Each handicap by itself takes a quarter off the 40. The second call passes 1 instead of 2 to
  // show the age's effect alone.
  EXPECT_EQ(ElementTypeValue(tank, 40, 2), 30);
  gGroundElements[tank].scrapAfterYear = 1941;
  EXPECT_EQ(ElementTypeValue(tank, 40, 1), 30);
}

TEST_F(CombatValueTest, StoredDamageIsSpentOnElementsAndTrucks) {
  AddResourceElements();
  unit.motorized = kMotorizedPermanent;
  unit.truck = 200;
  unit.dam = 200;
  ApplyInterdictionLosses(division, true, true);

  EXPECT_EQ(unit.dam, 0);
  EXPECT_NEAR(unit.sqd[0].dam, 150, 35);
  // Squads hit move from num to dam, so their sum stays at 300.
  EXPECT_EQ(unit.sqd[0].num + unit.sqd[0].dam, 300);
  EXPECT_EQ(unit.sqd[0].dis, 0);
  EXPECT_NEAR(unit.truck, 160, 22);
  // Every truck lost takes a ton of load with it: with 160 left, 40 tons are gone. The sum is
  // checked, not how the loss is split among the three stocks.
  EXPECT_EQ(unit.sup + unit.ammo + unit.fuel, 300'000 - kPoundsPerTon * (200 - unit.truck));
}

TEST_F(CombatValueTest, AirAttacksWearInterdictionDownUntilItIsHarmless) {
  gHexes[kHere].interdiction[kSideSoviet] = 12;
  // Wear comes by chance, so many repeats are needed to bring 12 down to 9, the first value below
  // ten, where it then stays.
  for (int step = 0; step < 1000; ++step) ApplyInterdictionLosses(division, false, false);
  EXPECT_EQ(gHexes[kHere].interdiction[kSideSoviet], 9);
  EXPECT_GT(unit.sqd[0].dis, 0);
}

}  // namespace
}  // namespace qv
