/*
 * Pins down the predicates that answer questions about a hex, a unit or an element slot, along
 * with the size class of a unit. The tests write straight into global tables such as gHexes,
 * gUnits and gSupplyTrace, then ask the predicate. Several ask twice with a single value changed
 * in between, so the two answers mark the exact boundary of a rule.
 */
#include "game/combat/record/combat_predicates.h"

#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class CombatPredicatesTest : public GameTest {
 protected:
  CombatPredicatesTest() { AddLand({5, 5}, {80, 100}, kSideAxis); }
};

TEST_F(CombatPredicatesTest, FirstWinterSnowLiesOnlyInTheEastAndUntilFebruary) {
  // All three hexes get the same snow, so only their position can make the answers differ.
  for (Hex hex : {Hex{73, 99}, Hex{55, 94}, Hex{72, 95}}) gHexes[hex].snow = 8;
  SetDate(1942, 2, 28);
  EXPECT_TRUE(IsFirstWinterHeavySnowHex({73, 99}));
  EXPECT_TRUE(IsFirstWinterHeavySnowHex({55, 94}));
  EXPECT_FALSE(IsFirstWinterHeavySnowHex({72, 95}));
  SetDate(1942, 3, 1);
  EXPECT_FALSE(IsFirstWinterHeavySnowHex({73, 99}));
  // The two winter predicates end on different days: heavy snow is over on 1 March, while the
  // December to March period still runs.
  EXPECT_TRUE(IsFirstWinterDecToMar());
}

TEST_F(CombatPredicatesTest, AxisFeelsNoEnemyBefore25June1941) {
  AddLand({11, 10}, {11, 10}, kSideSoviet);
  AddDivision(kSideSoviet, {11, 10});
  SetDate(1941, 6, 24);
  EXPECT_FALSE(IsHexEnemyZocForSide(kSideAxis, {10, 10}, true));
  SetDate(1941, 6, 25);
  EXPECT_TRUE(IsHexEnemyZocForSide(kSideAxis, {10, 10}, true));
}

TEST_F(CombatPredicatesTest, MoraleMakesUpForMissingStrength) {
  const UnitId id = AddDivision(kSideAxis, {10, 10});
  gUnits[id].morale = 40;
  // At morale 40 the limit lies exactly here: 150 squads pass and 149 do not.
  gUnits[id].sqd[0].num = 150;
  EXPECT_TRUE(IsUnitAtFullStrength(id));
  gUnits[id].sqd[0].num = 149;
  EXPECT_FALSE(IsUnitAtFullStrength(id));
}

// True from TestUnitAndAttached means spent. The fort's own template has no elements, so the
// answer turns on the garrison that points to it through attachedToFort.
TEST_F(CombatPredicatesTest, CityFortIsSpentWithItsGarrison) {
  const UnitId fort = AddUnit("Brest", AddToe("Fort", kNationGermany, {}, kToeTypeFort, kToeClassCityFort), {10, 10});
  EXPECT_TRUE(TestUnitAndAttached(fort));
  const UnitId garrison = AddDivision(kSideAxis, {});
  gUnits[garrison].attachedToFort = fort;
  EXPECT_FALSE(TestUnitAndAttached(fort));
  gUnits[garrison].sqd[0].num = 32;
  EXPECT_TRUE(TestUnitAndAttached(fort));
}

TEST_F(CombatPredicatesTest, SplitUnitIsSpentOnlyWhenAllItsPartsAre) {
  const UnitId first = AddDivision(kSideAxis, {10, 10});
  const UnitId second = AddDivision(kSideAxis, {11, 10});
  // The first part points to itself, which marks it as the head of the split unit. Only with the
  // second argument true are the other parts looked at as well.
  gUnits[first].subTo = gUnits[second].subTo = first;
  gUnits[first].sqd[0].num = 0;
  EXPECT_TRUE(TestUnitAndAttached(first));
  EXPECT_FALSE(TestUnitAndAttached(first, true));
  gUnits[second].sqd[0].num = 0;
  EXPECT_TRUE(TestUnitAndAttached(first, true));
}

TEST_F(CombatPredicatesTest, FortifiedZoneAloneAndCutOffIsSpent) {
  const UnitId zone = AddUnit("1st", AddToe("Zone", kNationGermany, {}, kToeTypeFort), {10, 10});
  gUnits[zone].inSupply = 0;
  EXPECT_TRUE(TestUnitAndAttached(zone));
  // The unit's own inSupply stays 0; a supply trace on its hex is enough to change the answer.
  gSupplyTrace(10, 10) = 1;
  EXPECT_FALSE(TestUnitAndAttached(zone));
}

TEST_F(CombatPredicatesTest, SizeClassGoesByTemplateThenKindThenName) {
  const struct {
    const char* suffix;
    int formSize, hq, subTo, sizeClass;
  } cases[] = {{"Corps", kFormSizeBrigade, kHqNone, 0, 4},        {"Corps", kFormSizeByName, kHqNone, 0, 2},
               {"Corps", kFormSizeByName, kHqNone, 1, 4},         {"OKH", kFormSizeHighCommand, kHqHighCommand, 0, 0},
               {"Army", kFormSizeByName, kHqArmy, 0, 1},          {"Base", kFormSizeByName, kHqAirBase, 0, 3},
               {"Division", kFormSizeDivision, kHqNone, 1, 5},    {"Fortified Zone", kFormSizeByName, kHqNone, 0, 4},
               {"Fort Battalion", kFormSizeByName, kHqNone, 0, 6}};
  for (const auto& [suffix, formSize, hq, subTo, sizeClass] : cases) {
    const UnitId id = AddUnit("1st", AddToe(suffix, kNationGermany), {10, 10});
    // The template's size outranks the name: "Corps" gives 2 by name but 4 once the template says
    // brigade. A by-name "Corps" also gives 4 when subTo is set.
    gObList[gUnits[id].type].formSize = formSize;
    gUnits[id].hq = hq;
    gUnits[id].subTo = subTo > 0 ? id : 0;
    EXPECT_EQ(UnitSizeClass(id), sizeClass) << suffix;
  }
}

TEST_F(CombatPredicatesTest, SlotWaversWhenFatigueAndDisruptionPassMorale) {
  const UnitId id = AddDivision(kSideAxis, {10, 10});
  gUnits[id].morale = 0;
  gUnits[id].sqd[0].dis = 90;
  gUnits[id].sqd[0].fat = 20;
  EXPECT_FALSE(ElementSlotWavers(id, 0));
  // The call itself writes to the unit, raising morale 0 to 50. The limit then lies between 90 +
  // 20 = 110, which holds, and 90 + 21 = 111, which wavers.
  EXPECT_EQ(gUnits[id].morale, 50);
  gUnits[id].sqd[0].fat = 21;
  EXPECT_TRUE(ElementSlotWavers(id, 0));
  EXPECT_TRUE(ElementSlotWavers(id, 1));
}

}  // namespace
}  // namespace qv
