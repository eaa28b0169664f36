/*
 * Builds small rosters and checks what becomes of units when they split, merge, convert, disband,
 * dissolve, change nation or shed men. The rules work on global tables, so a test adds units,
 * calls a rule and then reads gUnits, the ground pools, the loss totals, the hexes or the log to
 * see the result. Units name their headquarters by id in hhq, and a record whose type is 0 holds
 * no unit any more. Some rules also use gGame.selectedStack, which one call leaves behind for the
 * next.
 */
#include "game/data/dates.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/pools.h"
#include "game/orders/marked_units.h"
#include "game/rules/move/move_costs.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_names.h"
#include "game/turn/units/break_down.h"
#include "game/turn/units/disbanding.h"
#include "game/turn/units/nation_changes.h"
#include "game/turn/units/quick_refit.h"
#include "game/turn/units/rally.h"
#include "game/turn/units/unit_queries.h"
#include "support/roster_fixture.h"

namespace qv {
namespace {

class OrderOfBattle : public RosterTest {
 protected:
  // The resource elements must be in place before a test moves men, because Manpower reads the
  // pools at kElementManpower.
  OrderOfBattle() { AddResourceElements(); }

  static int Manpower(NationId nation) { return gGroundPools[nation][kElementManpower]; }
};

// Ten squads divide into 4, 3 and 3: the odd one stays with the first part, which keeps the old
// id. Support is shared out too. The second regiment goes to the second part, and the fourth, with
// only three parts to serve, goes up to okh.
TEST_F(OrderOfBattle, ADivisionSplitsInThreeAndComesTogetherAgain) {
  const UnitId id = AddDivision(kSideAxis, {220, 110}, okh);
  UnitId support[4];
  for (UnitId& unit : support) unit = AddArtilleryRegiment(kSideAxis, id);
  gUnits[id].sqd[0].num = 10;
  ASSERT_TRUE(BreakDownDivision(id));
  // New parts take the ids that follow the last unit added, here the fourth regiment, so the third
  // part is second + 1.
  const UnitId second = support[3] + 1;
  EXPECT_EQ(gGame.selectedStack.count, 3);
  EXPECT_EQ(gUnits[id].name, "1/104th");
  EXPECT_EQ(gUnits[second + 1].name, "3/104th");
  EXPECT_EQ(gUnits[id].sqd[0].num, 4);
  EXPECT_EQ(gUnits[second].sqd[0].num, 3);
  EXPECT_EQ(gUnits[support[1]].hhq, second);
  EXPECT_EQ(gUnits[support[3]].hhq, okh);
  EXPECT_FALSE(BreakDownDivision(id));
  EXPECT_TRUE(frontend.Saw(u"This unit may not be broken down"));

  // The merge works on the three parts that BreakDownDivision left selected. It adds 4, 3 and 3
  // back to 10 under the first id, returns the second regiment to the division and frees the
  // second part's record.
  ASSERT_TRUE(SelectionCommonHq());
  EXPECT_EQ(gUnits[id].name, "104th");
  EXPECT_EQ(gUnits[id].sqd[0].num, 10);
  EXPECT_EQ(gUnits[id].sup, 100'000);
  EXPECT_EQ(gUnits[support[1]].hhq, id);
  EXPECT_EQ(gUnits[second].type, 0);
}

TEST_F(OrderOfBattle, ABuildUpFromTheMapSelectsTheWholeDivision) {
  gGame.side = kSideAxis;
  const UnitId id = AddDivision(kSideAxis, {220, 110}, okh);
  const int whole = UnitEffectiveCombatValue(id, CombatRole::Attack);
  ASSERT_TRUE(BreakDownDivision(id));
  // Shows that the split really lowered the stored value. Without this, the check after the merge
  // would also pass if nothing had been recalculated.
  ASSERT_LT(gUnits[id].combatValue0, whole);
  BuildUpOrBreakDownMarkedUnits();
  ASSERT_EQ(gUnits[id].name, "104th");
  // The panel reads the stored values, which must be the whole division's again, not the third it kept.
  EXPECT_EQ(gUnits[id].combatValue0, whole);
  EXPECT_EQ(gUnits[id].combatValue1, UnitEffectiveCombatValue(id, CombatRole::Defence));
  // The selection held three parts and must shrink to the one id that still has a unit, with its
  // flag set.
  ASSERT_EQ(gGame.selectedStack.count, 1);
  EXPECT_EQ(gGame.selectedStack.ids[0], id);
  EXPECT_EQ(gGame.selectedStack.flags[0], 1);
}

TEST_F(OrderOfBattle, AConversionCutsLongNamesAndSparesHeldUnits) {
  const UnitId id = AddDivision(kSideAxis, {220, 110}, okh);
  const UnitId held = AddDivision(kSideAxis, {});
  gUnits[held].delay = kDelayEastFront;
  // A name of 39 characters leaves no room for the "1/" prefix. The prefix wins and the tail is
  // cut: 2 + 37 is 39 again.
  gUnits[id].name = std::string(39, 'x');
  ASSERT_TRUE(ConvertUnit(id));
  EXPECT_EQ(gUnits[id].name, "1/" + std::string(37, 'x'));
  EXPECT_EQ(gUnits[id].sqd[0].num, 100);
  EXPECT_EQ(gUnits[held].name, "204th");
  // Called with the third part, the merge still returns the first part's id. The held division was
  // the last unit added, so the new parts are held + 1 and held + 2. The whole unit lands on okh's
  // hex with its 300 squads.
  EXPECT_EQ(RecombineSubUnits(held + 2), id);
  EXPECT_EQ(gUnits[id].hex(), gUnits[okh].hex());
  EXPECT_EQ(gUnits[id].sqd[0].num, 300);

  // The copy sits in the last slot but one below the scratch units. Only one id follows it there,
  // while a conversion adds two units, so it is refused.
  CopyUnit(kFirstScratchUnit - 2, id);
  EXPECT_FALSE(ConvertUnit(kFirstScratchUnit - 2));
}

TEST_F(OrderOfBattle, ARifleCorpsGivesBackTheDivisionsItRemembers) {
  AddToe("Rifle Division", kNationSovietUnion);
  AddToe("Guards Rifle Division", kNationSovietUnion);
  const UnitId id = AddUnit("7th", AddToe("Rifle Corps", kNationSovietUnion), {260, 110}, stavka);
  // Position in these arrays ties a division's number, Guards flag and wins together. The first
  // division has number 0, meaning none remembered, and is named 2nd because 1 belongs to the
  // second. The third comes back as the 13th Guards with its 9 wins, and the corps number 7 is
  // taken from the name "7th".
  gUnits[id].divn = {{0, 1, 13}};
  gUnits[id].divGds = {{0, 0, 1}};
  gUnits[id].divWon = {{0, 4, 9}};
  ASSERT_TRUE(BreakDownCorps(id));
  EXPECT_EQ(UnitFullName(id), "2nd Rifle Division");
  EXPECT_EQ(UnitFullName(2900), "1st Rifle Division");
  EXPECT_EQ(UnitFullName(2901), "13th Guards Rifle Division");
  EXPECT_EQ(gUnits[2901].won, 9);
  EXPECT_EQ(gUnits[2901].corps, 7);
  EXPECT_EQ(gUnits[2901].subTo, 0);
}

TEST_F(OrderOfBattle, DisbandingReturnsMenAndHandsOnTheCommand) {
  const UnitId corps = AddHq("Corps", kSideAxis, {220, 110}, kHqCorps, okh);
  const UnitId division = AddDivision(kSideAxis, {221, 110}, corps);
  const LeaderId leader = AddLeader("General", kNationGermany, corps);
  gGame.assaultHqs[2].axis = corps;
  // Only damaged squads remain in this line. They yield 60 men for the pool and 40 for the
  // disabled total, 100 in all.
  gUnits[corps].sqd[0].num = 0;
  gUnits[corps].sqd[0].dam = 10;
  DisbandUnit(corps);
  EXPECT_EQ(Manpower(kNationGermany), 60);
  EXPECT_EQ(gGame.menLosses[kSideAxis].disabled, 40);
  // Nothing may keep pointing at the disbanded id: the division moves up to the corps' own
  // headquarters, the leader is left without a unit and the assault slot is emptied.
  EXPECT_EQ(gUnits[division].hhq, okh);
  EXPECT_EQ(gLeaders[leader].unit, 0);
  EXPECT_EQ(gGame.assaultHqs[2].axis, 0);
}

TEST_F(OrderOfBattle, SovietCorpsHqsGoByDateAndKind) {
  const UnitId rifle = AddHq("1st Rifle Corps", kSideSoviet, {260, 110}, kHqCorps, stavka);
  const UnitId cavalry = AddHq("2nd Cavalry Corps", kSideSoviet, {261, 110}, kHqCorps, stavka);
  const UnitId airborne = AddHq("3rd Airborne Corps", kSideSoviet, {262, 110}, kHqCorps, stavka);
  // The dates must rise, since a headquarters disbanded in one pass stays gone in the next. Each
  // pair of neighbouring days brackets a limit: one headquarters goes on 15 July 1941 and another
  // on 1 April 1942.
  const std::pair<Date, int> kCases[] = {{{1941, 7, 14}, 3}, {{1941, 7, 15}, 2}, {{1942, 3, 31}, 2}, {{1942, 4, 1}, 1}};
  for (const auto& [date, left] : kCases) {
    SetDate(date.year, date.month, date.day);
    DisbandSovietCorpsHqs();
    EXPECT_EQ((gUnits[rifle].type > 0) + (gUnits[cavalry].type > 0) + (gUnits[airborne].type > 0), left);
  }
  EXPECT_TRUE(Logged(u"2nd Cavalry Corps  is disbanded"));
}

TEST_F(OrderOfBattle, AnOftenRoutedSovietTankDivisionDissolves) {
  const UnitId tanks = AddTankDivision(kSideSoviet, {273, 110}, stavka);
  gObList[gUnits[tanks].type].suffix = "Tank Division";
  // Both units get the same count of 5, but only the tank division breaks up and sends men to the
  // pool. The headquarters just has its count cleared.
  gUnits[tanks].routed = gUnits[stavka].routed = 5;
  for (UnitId id : {tanks, stavka}) RallyRoutedUnit(id);
  EXPECT_FALSE(UnitNameContains(tanks, "Tank Division"));
  EXPECT_GT(Manpower(kNationSovietUnion), 0);
  EXPECT_EQ(gUnits[stavka].routed, 0);
}

TEST_F(OrderOfBattle, RumaniaTakesItsEquipmentAndEmptyLandToTheSoviets) {
  const ElementId squad = AddElement("Vanatori", kRifleSquadClass, kNationRumania);
  const UnitId division = AddUnit("1st", AddToe("Division", kNationRumania, {{squad, 30}}), {220, 120}, okh);
  // A second Axis division holds the neighbouring hex. Both hexes are Rumanian, but this one stays
  // under Axis control because it is still occupied, while the hex that the dissolved division
  // leaves empty changes hands.
  AddDivision(kSideAxis, {221, 120});
  gHexes(220, 120).nation = gHexes(221, 120).nation = kNationRumania;
  TransferNationFourToSoviets();
  EXPECT_EQ(gUnits[division].type, 0);
  EXPECT_EQ(gGroundElements[squad].nat, kNationSovietUnion);
  EXPECT_EQ(gGroundPools[kNationSovietUnion][squad], 30);
  EXPECT_EQ(gHexControl(220, 120).controller, kSideSoviet);
  EXPECT_EQ(gHexControl(221, 120).controller, kSideAxis);
}

TEST_F(OrderOfBattle, AWeakUnitShedsSpareSupportAndAQuarterOfItsDamaged) {
  const UnitId id = AddDivision(kSideAxis, {220, 110});
  unit_s& unit = gUnits[id];
  unit.sqd[0].num = 100;
  unit.sqd[0].dam = 7;
  unit.sqd[1] = {.u = gUnits[okh].sqd[0].u, .num = 40};
  ShedSurplusSupportAndDamaged(id);
  // A quarter of 7 damaged squads, rounded down, is 1, so 6 stay.
  EXPECT_EQ(unit.sqd[0].dam, 6);
  EXPECT_EQ(unit.sqd[1].num, 39);
  EXPECT_EQ(Manpower(kNationGermany), 10);
  EXPECT_EQ(gElementReturns[kNationGermany][kElementManpower], 4);
}

TEST_F(OrderOfBattle, AnElementFindsItsLineByHintFamilyThenClass) {
  const ElementId rifles = AddElement("Rifles");
  const ElementId tank = AddElement("Tank", kMediumTankClass);
  const ElementId oldTank = AddElement("Old Tank", 12);
  gGroundElements[oldTank].upgrade = tank;
  const UnitId id = AddUnit("1st", AddToe("Mixed", kNationGermany, {{rifles, 1}, {tank, 1}, {rifles, 1}}), {});
  EXPECT_EQ(FindToeLineForKind(id, rifles, 2), 2);
  EXPECT_EQ(FindToeLineForKind(id, rifles, -1), 0);
  EXPECT_EQ(FindToeLineForKind(id, oldTank, 0), 1);
  // With no line of its own and no upgrade link, this element is placed by class alone, next to
  // the tank. The field gun below fails that step too.
  EXPECT_EQ(FindToeLineForKind(id, AddElement("Assault Gun", 15), 0), 1);
  EXPECT_EQ(FindToeLineForKind(id, AddElement("Gun", kFieldGunClass), 0), kNoToeLineForKind);
}

// Finland's front is the far north: rows 0 to 14 take only Finnish support, the rows below take none of it.
TEST_F(OrderOfBattle, OnlyFinnishSupportGoesNorthOfFinlandsBorder) {
  gGame.mapLimits = {201, 10, 280, 130};
  AddLand({201, 13}, {205, 16}, kSideAxis);
  AddLand({206, 13}, {210, 16}, kSideSoviet);
  const auto construction = [](NationId nation) {
    return AddToe("Construction", nation, {{AddElement("Labor"), 40}}, kToeTypeConstruction, kToeClassSupport);
  };
  const UnitId german = AddUnit("501st", construction(kNationGermany), {});
  const UnitId finnish = AddUnit("1st", construction(kNationFinland), {});
  // Put on the Axis side, so that nation alone tells this unit from the German one.
  gUnits[finnish].player = kSideAxis;
  const UnitId soviet = AddDivision(kSideSoviet, {});
  // Row 14 is the last northern row and row 15 the first southern one, so each unit is tried on
  // both sides of the limit. The Soviet division is accepted on both.
  const struct {
    UnitId unit;
    Hex hex;
    bool placed;
  } cases[] = {{german, {203, 14}, false},  {german, {203, 15}, true}, {finnish, {203, 14}, true},
               {finnish, {203, 15}, false}, {soviet, {208, 14}, true}, {soviet, {208, 15}, true}};
  for (const auto& [unit, hex, placed] : cases) {
    EXPECT_EQ(CanPlaceSupportUnitAt(unit, hex), placed) << gUnits[unit].name.view() << " row " << hex.y;
  }
}

}  // namespace
}  // namespace qv
