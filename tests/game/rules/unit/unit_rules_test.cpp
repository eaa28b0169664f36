/*
 * Checks the basic rules that other code builds on: where a unit is, which units a hex lists, what
 * counts as a combat or support unit, and how size, morale and experience are worked out. The
 * fixture supplies Axis land around one common hex, and the tests put units there or attach them
 * to an HQ, fort or city. Where a test edits a position by hand, the hex chains do not follow by
 * themselves; RebuildHexStacks or the stack functions bring them back in line.
 */
#include <vector>

#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/rules/unit/unit_quality.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

constexpr Hex kHex{55, 60};

class UnitRulesTest : public GameTest {
 protected:
  UnitRulesTest() { AddLand({50, 0}, {70, 70}, kSideAxis); }

  // Without a hex the unit is off the map and is located through its HQ or whatever else holds it.
  static UnitId AddOfKind(int type, int toeClass, Hex hex = {}, UnitId hq = 0) {
    return AddUnit("1st", AddToe("Unit", kNationGermany, {{AddElement("Squad"), 10}}, type, toeClass), hex, hq);
  }

  // Reads the hex through the list function, so the order of the result is the order of the chain.
  static std::vector<UnitId> UnitsAt(Hex hex) {
    hexUnitList_s list;
    ListUnitsInHex(hex, SideFilter::All, &list);
    return {list.Ids().begin(), list.Ids().end()};
  }
};

TEST_F(UnitRulesTest, UnitsOffTheMapAreWhereTheirHolderIs) {
  const UnitId hq = AddHq("Corps", kSideAxis, kHex);
  const UnitId guns = AddOfKind(kToeTypeArtillery, kToeClassSupport, {}, hq);
  EXPECT_EQ(GetUnitHex(guns), kHex);

  // The HQ moves into a fort and loses its own position. The guns must now be found in two steps,
  // from HQ to fort.
  gUnits[hq].attachedToFort = AddOfKind(kToeTypeFort, kToeClassCityFort, {60, 61});
  gUnits[hq].x = gUnits[hq].y = 0;
  RebuildHexStacks();
  EXPECT_EQ(GetUnitHex(guns), (Hex{60, 61}));

  // A city attachment goes before the HQ link. The town lies in row 0, which still counts as on
  // the map.
  gUnits[guns].atCity = AddCity("Town", {52, 0}, kSideAxis);
  RebuildHexStacks();
  EXPECT_EQ(DistanceUnitToUnit(guns, LocationOfCity(gUnits[guns].atCity)), 0);
  EXPECT_TRUE(IsUnitOnMap(guns));
}

TEST_F(UnitRulesTest, BadHqLinksLeaveASupportUnitOffTheMap) {
  // The id of a city's location is no unit, so it cannot serve as an HQ.
  EXPECT_FALSE(IsUnitOnMap(AddOfKind(kToeTypeArtillery, kToeClassSupport, {}, LocationOfCity(5))));
  const unit_s& orphan = gUnits[AddOfKind(kToeTypeArtillery, kToeClassSupport, {}, -3)];
  // The negative link has been cleared, and the unit waits with a delay instead of standing on the
  // map without a holder.
  EXPECT_EQ(int{orphan.hhq}, 0);
  EXPECT_EQ(orphan.delay, 2);
}

TEST_F(UnitRulesTest, ListsTellFightersFromTheRest) {
  AddDivision(kSideAxis, kHex);
  AddHq("Corps", kSideAxis, kHex);
  AddOfKind(kToeTypeFort, kToeClassCombat, kHex);
  gUnits[AddDivision(kSideAxis, kHex)].routed = 1;
  gUnits[AddDivision(kSideAxis, kHex)].loaded = kLoadedSea;
  gUnits[AddDivision(kSideAxis, kHex)].x = 56;  // has left, but is still linked
  // Six units are linked here, but the one whose x was changed is left out because its position no
  // longer agrees.
  EXPECT_EQ(ListUnitsInHex(kHex), 5);
  EXPECT_EQ(ListCombatUnitsInHex(kHex), 3);
  EXPECT_EQ(ListSideCombatUnitsInHex(kHex, kSideAxis), 2);
  EXPECT_EQ(ListSideCombatUnitsInHex(kHex, kSideAxis, nullptr, false), 1);
  // The scan goes by position instead of links, so it finds the moved unit at its new place.
  EXPECT_EQ(ListUnitsAtHexByScan({56, 60}, ScanFilter::Axis), 1);

  hexUnitList_s untouched{.count = 7};
  // A hex outside the map yields 0 and leaves the caller's list as it was, without even emptying
  // it.
  EXPECT_EQ(ListUnitsInHex({379, 10}, SideFilter::All, &untouched), 0);
  EXPECT_EQ(untouched.count, 7);
}

TEST_F(UnitRulesTest, SideFiltersGoByNation) {
  unit_s& turncoat = gUnits[AddDivision(kSideAxis, kHex)];
  turncoat.nat = kNationSovietUnion;
  EXPECT_EQ(ListUnitsInHex(kHex, SideFilter::Current), 0);
  // Just the nation was changed; by now the record's player has been brought in line with it.
  EXPECT_EQ(turncoat.player, kSideSoviet);
}

TEST_F(UnitRulesTest, FogDropsHiddenAndUndetectedEnemies) {
  gGame.options[kSideAxis].fogOfWar = 1;
  AddDivision(kSideSoviet, kHex);
  gUnits[AddDivision(kSideSoviet, kHex)].hidden = 1;
  gUnits[AddDivision(kSideSoviet, kHex)].detect = 1;
  gUnits[AddDivision(kSideAxis, kHex)].hidden = 1;
  // Of the three enemies, one is undetected and one is hidden, which leaves the detected one.
  EXPECT_EQ(ListVisibleUnitsInHex(kHex, SideFilter::Other), 1);
  // This list drops the hidden enemy but keeps the undetected one, and also the player's own
  // hidden unit.
  EXPECT_EQ(ListUnhiddenUnitsInHex(kHex, SideFilter::All), 3);
}

TEST_F(UnitRulesTest, ChainsFollowAStepAndSurviveALoop) {
  const UnitId a = AddDivision(kSideAxis, kHex), b = AddDivision(kSideAxis, kHex), c = AddDivision(kSideAxis, kHex);
  // The chain ran c, b, a; now a leads back to c, and the listing must still end after naming each
  // unit once.
  gUnits[a].next = c;
  EXPECT_EQ(UnitsAt(kHex), (std::vector{c, b, a}));

  RemoveUnitFromHexStack(b);
  gUnits[b].x = 56;
  AddUnitToHexStack(b);
  // Taking a unit out leaves the rest with the lowest id first, whereas a full rebuild puts the
  // highest first.
  EXPECT_EQ(UnitsAt(kHex), (std::vector{a, c}));
  EXPECT_EQ(UnitsAt({56, 60}), std::vector{b});
  // The position changes without the stack functions, so the old hex still has b as its head until
  // the rebuild clears it.
  gUnits[b].x = 57;
  RebuildHexStacks();
  EXPECT_EQ(gHexes(56, 60).firstUnit, 0);
}

TEST_F(UnitRulesTest, LeavingAHexRelinksUnitsThatTheChainHadLost) {
  const UnitId a = AddDivision(kSideAxis, kHex), b = AddDivision(kSideAxis, kHex), c = AddDivision(kSideAxis, kHex);
  gUnits[c].next = 0;  // the chain c, b, a has lost b and a
  ASSERT_EQ(UnitsAt(kHex), std::vector{c});

  RemoveUnitFromHexStack(c);
  // Both are found again by their positions, since no link led to them any more.
  EXPECT_EQ(UnitsAt(kHex), (std::vector{a, b}));
}

TEST_F(UnitRulesTest, AirGroupsAreListedAtTheirOwnSidesBase) {
  const UnitId base = AddAirBase(AddCity("Airfield", kHex, kSideAxis));
  const AircraftId fighter = AddAircraft("Fighter");
  AddAirGroup("Present", fighter, base);
  gAirGroups[AddAirGroup("Due", fighter, base)].delay = 1;
  EXPECT_EQ(ListAirBaseUnitInHex(kHex, kSideAxis), 1);
  EXPECT_EQ(ListAirGroupsAtBaseInHex(kHex, kSideAxis), 1);
  // The base belongs to the Axis, so asking for the other side's base in the same hex finds
  // nothing.
  EXPECT_EQ(ListAirGroupsAtBaseInHex(kHex, kSideSoviet), 0);
  gGame.side = kSideSoviet;
  // For the opposing player, the groups can be seen only once the base itself has been detected.
  gUnits[base].detect = 0;
  EXPECT_EQ(ListAirGroupsAtHexBase(kHex, kSideAxis), 0);
  gUnits[base].detect = 1;
  EXPECT_EQ(ListAirGroupsAtHexBase(kHex, kSideAxis), 1);
}

TEST_F(UnitRulesTest, MergingAddsEachUnitOnceAndFlagsThoseAbleToAttack) {
  const UnitId fresh = AddDivision(kSideAxis, kHex), tired = AddDivision(kSideAxis, kHex);
  gUnits[tired].cur = 2;
  hexUnitList_s source, destination;
  destination.Add(fresh, false);
  for (UnitId id : {tired, fresh, AddHq("Corps", kSideAxis, kHex)}) source.Add(id, true);
  // The result is the size of the merged list: fresh is in both lists but counts once.
  EXPECT_EQ(MergeHexUnitLists(source, destination), 3);
  // The flags are worked out anew and not copied: fresh came in unflagged and gets 1, while the
  // tired division and the HQ came in flagged and get 0.
  EXPECT_EQ((std::array{destination.flags[0], destination.flags[1], destination.flags[2]}), (std::array{1, 0, 0}));
}

TEST_F(UnitRulesTest, CityFortFightsOnlyWithAGarrison) {
  const UnitId fort = AddOfKind(kToeTypeFort, kToeClassCityFort, kHex);
  gUnits[AddOfKind(kToeTypeConstruction, kToeClassCombat)].attachedToFort = fort;
  // A construction unit in the fort is no garrison that could fight.
  EXPECT_FALSE(IsCombatUnit(fort));
  unit_s& garrison = gUnits[AddDivision(kSideAxis, {})];
  garrison.attachedToFort = fort;
  EXPECT_TRUE(IsCombatUnit(fort));
  garrison.attachedToFort = 0;
  // The answer follows the attachment at once, so nothing from the earlier call may be kept.
  EXPECT_FALSE(IsCombatUnit(fort));
}

TEST_F(UnitRulesTest, MultiRoleUnitSupportsWhileOffTheMap) {
  const UnitId unit = AddOfKind(kToeTypeArmor, kToeClassMultiRole);
  EXPECT_TRUE(IsCombatUnit(unit) && IsSupportUnit(unit));
  // Being part of another unit ends its role as a combat unit.
  gUnits[unit].subTo = 4;
  EXPECT_FALSE(IsCombatUnit(unit));
  // Under a naval task force it no longer counts as support either.
  SetUnitHq(unit, AddHq("Fleet", kSideAxis, kHex, kHqNavalTaskForce));
  EXPECT_FALSE(IsSupportUnit(unit));
}

TEST_F(UnitRulesTest, SizeComesFromTheFormThenTheName) {
  struct Case {
    const char* suffix;
    int formSize;
    bool subUnit;
    int size;
  };
  // Form size 0 leaves the decision to the name, so a corps is worth 15, while size 5 gives 9
  // under the same name. Size 7 goes by the name again: 0 for an army and 1 for a detachment. For
  // a part the value is lower, as size 5 gives 3.
  const Case cases[] = {{"Rifle Corps", 0, false, 15}, {"Rifle Corps", 5, false, 9},  {"Rifle Corps", 2, false, 1},
                        {"Ski Brigade", 3, false, 5},  {"Battle Group", 1, false, 3}, {"Army", 7, false, 0},
                        {"Detachment", 7, false, 1},   {"Rifle Corps", 6, true, 5},   {"Division", 5, true, 3}};
  const UnitId unit = AddDivision(kSideAxis, kHex);
  // One unit serves for each case, so suffix, form size and subTo are set afresh every time.
  for (const Case& c : cases) {
    gObList[gUnits[unit].type].suffix = c.suffix;
    gObList[gUnits[unit].type].formSize = c.formSize;
    gUnits[unit].subTo = c.subUnit;
    EXPECT_EQ(UnitSizeValue(unit), c.size) << c.suffix << c.formSize;
  }
}

TEST_F(UnitRulesTest, NationalMoraleAddsTypeAndGradeBonuses) {
  AddNations();
  const UnitId id = AddDivision(kSideSoviet, kHex);
  gUnits[id].motorized = kMotorizedPermanent;
  // The steps fall on the first of September: the day before still gives 70, and a year later the
  // value is 80.
  for (const auto& [date, morale] : {std::pair{Date{1942, 8, 31}, 70}, {{1942, 9, 1}, 75}, {{1943, 9, 1}, 80}}) {
    SetDate(date.year, date.month, date.day);
    EXPECT_EQ(UnitNationalMorale(kNationSovietUnion, id, false), morale);
  }
  const int drawn = UnitNationalMorale(kNationSovietUnion, id, true);
  // With true, a random value is drawn instead, below the fixed 80 that applies at this date.
  EXPECT_TRUE(drawn >= 50 && drawn <= 69);
  gUnits[id].guards = kEliteGuards;
  // Guards status adds 10 to the 80 that the unit had before.
  EXPECT_EQ(UnitNationalMorale(kNationSovietUnion, id, false), 90);

  gNations[kNationGermany].groundMoraleMod = gNations[kNationSovietUnion].groundMoraleMod = -30;
  // Unit 0 stands for no unit, so this is the nation's figure without bonuses for type or grade.
  EXPECT_EQ(UnitNationalMorale(kNationSovietUnion, 0, false), 40);
  const UnitId brigade = AddUnit("1st", AddToe("Rifle Brigade", kNationSovietUnion), {});
  EXPECT_EQ(UnitNationalMorale(kNationSovietUnion, brigade, false), 50);
  const UnitId airmen = AddUnit("1st", AddToe("Luftwaffe Field Division", kNationGermany), {});
  gUnits[airmen].guards = kEliteLuftwaffe;
  EXPECT_EQ(UnitNationalMorale(kNationGermany, airmen, false), 55);
}

TEST_F(UnitRulesTest, ExperienceIsWeighedByReadyAndDamagedElements) {
  const UnitId id = AddDivision(kSideAxis, kHex);
  unit_s& unit = gUnits[id];
  unit.sqd[0] = {.u = 1, .num = 2, .dis = 9, .dam = 1, .exp = 80};
  unit.sqd[1] = {.u = 1, .num = 1, .exp = 0};
  unit.sqd[2] = {.u = 1, .exp = 10};
  // Ready and damaged elements give the weight: 3 at 80 and 1 at 0 make 240, divided by 4. The 9
  // in dis and the slot without elements do not count.
  EXPECT_EQ(UnitAverageExperience(id), 60);
  // The variant for a bare record weighs the same slots differently, so the two results must not
  // be swapped.
  EXPECT_EQ(UnitRecordAverageExperience(unit), 64);
}

TEST_F(UnitRulesTest, HqCountsReachDownTheChainOfCommand) {
  const UnitId army = AddHq("Army", kSideAxis, kHex, kHqArmy);
  const UnitId corps = AddHq("Corps", kSideAxis, kHex, kHqCorps, army);
  // One division reports to the army directly and two through the corps.
  for (UnitId hq : {army, corps, corps}) AddDivision(kSideAxis, {60, 60}, hq);
  AddOfKind(kToeTypeConstruction, kToeClassSupport, {}, army);
  const UnitId flak = AddOfKind(kToeTypeAntiAircraft, kToeClassSupport, {}, army);
  // The count includes the divisions below the corps.
  EXPECT_EQ(CountCombatUnitsUnderHq(army, 0), 3);
  EXPECT_EQ(CountCombatUnitsUnderHq(army, 3), 1);
  EXPECT_EQ(CountSupportUnitsOfHq(army, false), 1);
  // The construction unit is counted only when the second argument asks for it.
  EXPECT_EQ(CountSupportUnitsOfHq(army, true), 2);

  gUnits[flak].atCity = AddCity("Town", kHex, kSideAxis);
  gUnits[flak].sqd[1] = {.u = static_cast<std::int16_t>(AddElement("Flak", 22)), .num = 5, .dam = 2};
  // The flak is now in the city, so just the construction unit is left off the map with the HQ.
  EXPECT_EQ(CountOffMapReadyUnitsOfHq(army), 1);
  // The 5 ready and 2 damaged flak elements count; the unit's 10 ordinary squads do not.
  EXPECT_EQ(CountCityAntiAirElements(gUnits[flak].atCity), 7);
}

}  // namespace
}  // namespace qv
