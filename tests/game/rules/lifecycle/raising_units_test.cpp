/*
 * Exercises the ways a unit comes into being or is refilled: template lookup, creation, filling,
 * conversion, fort building and the rebuilding of a whole formation. The lookups choose a template
 * by name and date, and creation and filling turn it into squads paid for from the pools. Several
 * tests therefore check both ends, the unit and what is left in the pools. Scripted answers stand
 * in for the player's and must be queued before the call that asks for them.
 */
#include "game/rules/lifecycle/formation_fill.h"
#include "game/rules/lifecycle/new_units.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/move/placement.h"
#include "game/rules/move/undo.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class RaisingUnitsTest : public GameTest {
 protected:
  RaisingUnitsTest() {
    AddNations();
    AddResourceElements();
    AddLand({1, 0}, {30, 30}, kSideSoviet);
    gGame.side = kSideSoviet;
    ManpowerPool(kNationSovietUnion) = 1000;
  }

  // Sets only the start of service; a test that needs an end writes lastYear through the returned
  // id.
  static ToeId AddDatedToe(std::string_view suffix, int year, int month) {
    const ToeId id = AddToe(suffix, kNationSovietUnion);
    gObList[id].firstYear = year;
    gObList[id].firstMonth = month;
    return id;
  }

  static constexpr Hex kSite{10, 10};
  ElementId squad = AddElement("Squad", kRifleSquadClass, kNationSovietUnion);
};

TEST_F(RaisingUnitsTest, LookupsFindTheNewestTemplateInService) {
  AddDatedToe("Rifle Division", 1941, 5);
  // Wins the search for "Rifle Div": it is newer than the 1941 template, comes before its twin of
  // the same date, and the July one is not yet in service.
  const ToeId current = AddDatedToe("Rifle Division", 1942, 0);
  AddDatedToe("Rifle Division", 1942, 0);
  AddDatedToe("Rifle Division", 1942, 7);
  gObList[AddDatedToe("Rifle Division", 1942, 3)].name = "Rum. Division";
  gObList[AddDatedToe("Rifle Corps", 1941, 1)].lastYear = 1941;
  const ToeId guards = AddDatedToe("Guards Rifle Division", 1942, 4);

  EXPECT_EQ(FindToeByName(kNationSovietUnion, "Rifle Div"), current);
  // FindToeByName compares from the start of the name, so a trailing word finds nothing, and the
  // corps template expired with 1941.
  EXPECT_EQ(FindToeByName(kNationSovietUnion, "Division"), 0);
  EXPECT_EQ(FindToeByName(kNationSovietUnion, "Rifle Corps"), 0);
  EXPECT_EQ(FindToeBySuffix(kNationSovietUnion, "Rifle Div", true), 0);
  // The Guards and Rum. templates are newer and also end in Division, yet both are passed over.
  EXPECT_EQ(FindToeByNameNoGuards(kNationSovietUnion, "Division", false), current);
  EXPECT_EQ(FindToeByNameNoGuards(kNationSovietUnion, "Division", true), guards);
  EXPECT_EQ(FindToeLikeToe(current, "Rifle Division", true), guards);
  // The expired corps template is still found here, unlike in FindToeByName.
  EXPECT_NE(FindToeLikeToe(current, "Rifle Corps", false), 0);
}

TEST_F(RaisingUnitsTest, NewUnitsAreNumberedCadresUntilTheHexIsFull) {
  AddToe("Rifle Division", kNationSovietUnion, {{squad, 300}});
  AddToe("Tank Brigade", kNationSovietUnion, {{squad, 50}}, kToeTypeArmor);
  gSupplyTrace[kSite] = 255;

  EXPECT_EQ(CreateUnitFromToeName(kSite, kSideSoviet, "Rifle Division"), 1800);
  EXPECT_EQ(UnitFullName(CreateUnitFromToeName(kSite, kSideSoviet, "Rifle Division")), "101st Rifle Division");
  const unit_s& tanks = gUnits[CreateUnitFromToeName(kSite, kSideSoviet, "Tank Brigade")];
  // Three units already fill the hex, so creation fails with 0.
  EXPECT_EQ(CreateUnitFromToeName(kSite, kSideSoviet, "Tank Brigade"), 0);

  EXPECT_EQ(tanks.name.view(), "1st");
  EXPECT_EQ(tanks.motorized, kMotorizedPermanent);
  EXPECT_EQ(gUnits[1800].motorized, kMotorizedNone);
  EXPECT_EQ(tanks.sqd[0].num, 1);
  EXPECT_EQ(tanks.inSupply, 100);
  // Three cadres of one squad took 10 men each: 1000 - 30. This has to be read before the next
  // line raises another unit.
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 970);
  // Without a hex on the map the unit goes to the reserve box, where the full stack does not
  // matter.
  EXPECT_EQ(gUnits[CreateUnitFromToeName({0, 0}, kSideSoviet, "Tank Brigade")].theaterBox, kBoxSovietReserve);
}

TEST_F(RaisingUnitsTest, FillingTakesFromThePoolsWhatItPlaces) {
  const ElementId gun = AddElement("Gun", kFieldGunClass, kNationSovietUnion);
  const UnitId id = AddUnit("1st", AddToe("Brigade", kNationSovietUnion, {{squad, 100}, {gun, 40}}), kSite);
  // Enough for the 50 squads wanted, but the 5 guns fall short of the 20 wanted.
  gGroundPools[kNationSovietUnion][squad] = 70;
  gGroundPools[kNationSovietUnion][gun] = 5;

  FillUnitFromToeWithSettings(id, true, {.strength = 50, .experience = 33, .ready = 40});

  // Half of 100 squads are placed, 40 ready and 10 damaged. The same 4 to 1 split makes 4 of the 5
  // guns ready.
  EXPECT_EQ(gUnits[id].sqd[0].num, 40);
  EXPECT_EQ(gUnits[id].sqd[0].dam, 10);
  EXPECT_EQ(gUnits[id].sqd[1].num, 4);
  EXPECT_EQ(gUnits[id].morale, 33);
  EXPECT_EQ(gGroundPools[kNationSovietUnion][squad], 20);
  EXPECT_EQ(gGroundPools[kNationSovietUnion][gun], 0);
  // 50 squads and 5 guns take 10 men each.
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 1000 - 550);
}

TEST_F(RaisingUnitsTest, ConversionKeepsWhatFitsAndReturnsTheRest) {
  const auto add = [](int elementClass) { return AddElement("Element", elementClass, kNationSovietUnion); };
  const ElementId oldGun = add(kFieldGunClass), newGun = add(kFieldGunClass);
  const ElementId oldTank = add(kMediumTankClass), otherTank = add(kMediumTankClass), crew = add(kClassSupportSquad);
  // Links the guns by upgrade, while the tanks share only a class; the two matches are rated
  // differently below.
  gGroundElements[oldGun].upgrade = newGun;
  const UnitId id =
      AddUnit("1st", AddToe("Brigade", kNationSovietUnion, {{oldTank, 3}, {oldGun, 2}, {squad, 1}, {crew, 4}}), kSite);
  AddToe("Division", kNationSovietUnion, {{squad, 9}, {newGun, 9}, {otherTank, 9}});

  // No template matches, so the unit must come through unchanged for the next call.
  EXPECT_FALSE(ConvertUnitToToeByName(id, "Corps", false));
  ASSERT_TRUE(ConvertUnitToToeByName(id, "Division", false));

  const auto& slots = gUnits[id].sqd;
  // Slots follow the order of the new template, but the old equipment stays in the places of
  // newGun and otherTank.
  EXPECT_EQ((std::array<int, 4>{slots[0].u, slots[1].u, slots[2].u, slots[3].u}),
            (std::array{squad, oldGun, oldTank, 0}));
  // An exact match keeps experience 70, an upgrade match 90 percent of it and a class match 80
  // percent; the empty slot shows 20.
  EXPECT_EQ((std::array<int, 4>{slots[0].exp, slots[1].exp, slots[2].exp, slots[3].exp}), (std::array{70, 63, 56, 20}));
  // The crews have no place in the new template and return to the pool with 10 men each, hence
  // 1040 below.
  EXPECT_EQ(gGroundPools[kNationSovietUnion][crew], 4);
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 1040);
}

class FortBuildingTest : public RaisingUnitsTest {
 protected:
  // Queues exactly one yes, replacing any answers left over.
  UnitId Build(Hex hex = kSite) {
    frontend.answers = {true};
    return BuildFortUnit(hex, kSideSoviet, kNationSovietUnion);
  }

  ToeId fortToe = AddToe("Fortified Region", kNationSovietUnion, {{squad, 20}}, kToeTypeFort);
  UnitId stavka = AddHq("STAVKA", kSideSoviet, {20, 20}, kHqHighCommand);
};

TEST_F(FortBuildingTest, FortIsBuiltUnderStavkaForPointsAndManpower) {
  // Just the price of one fort, so the second attempt fails for lack of men and not because of its
  // hex.
  ManpowerPool(kNationSovietUnion) = 9;
  const UnitId fort = Build();
  EXPECT_EQ(frontend.questions.back(), u"Build Fortified Region?~Cost - 4 Admin Points");
  EXPECT_EQ(fort, 1000);
  EXPECT_EQ(UnitFullName(fort), "1st Fortified Region");
  EXPECT_EQ(gUnits[fort].hhq, stavka);
  EXPECT_EQ(ListUnitsInHex(kSite), 1);
  EXPECT_EQ(gGame.adminPoints[kSideSoviet], 96);
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 0);

  EXPECT_EQ(Build({11, 10}), 0);
  EXPECT_TRUE(frontend.Saw(u"Requires 9 manpower to build a fort unit"));
}

TEST_F(FortBuildingTest, EarlySovietFortsCostMore) {
  for (auto [date, cost] :
       {std::pair{Date{1941, 6, 30}, u"- 16 "}, {{1941, 7, 1}, u"- 8 "}, {{1941, 11, 1}, u"- 4 "}}) {
    SetDate(date.year, date.month, date.day);
    // No yes is queued, so the fort is declined and the same hex can serve for each date; only the
    // quoted price matters.
    EXPECT_EQ(BuildFortUnit(kSite, kSideSoviet, kNationSovietUnion), 0);
    EXPECT_NE(frontend.questions.back().find(cost), std::u16string::npos);
  }
}

TEST_F(FortBuildingTest, RefusedFortCostsNothing) {
  AddUnit("1st", fortToe, kSite);
  EXPECT_EQ(Build(), 0);
  // Fills the slots from 1000 up, where forts go, so the second refusal comes from the lack of a
  // slot.
  for (UnitId id : IdRange(1000, kUnitSlots)) gUnits[id].type = fortToe;
  EXPECT_EQ(Build({11, 10}), 0);
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 1000);
  EXPECT_EQ(gGame.adminPoints[kSideSoviet], 100);
}

// Taking back a move made before the fort would hand back its points and men and leave the fort standing.
TEST_F(FortBuildingTest, FortMakesTheMoveBeforeItFinal) {
  const UnitId division = AddDivision(kSideSoviet, {12, 10});
  gGame.selectedStack.Add(division, true);
  SaveUndoState();
  MoveUnitToHex(division, {13, 10});
  // The fort stands away from the moved division, yet it still ends the chance to undo.
  const UnitId fort = Build();
  ASSERT_NE(fort, 0);

  UndoLastMove();
  EXPECT_TRUE(frontend.Saw(u"May not undo last move"));
  EXPECT_EQ(gUnits[division].hex(), (Hex{13, 10}));
  EXPECT_EQ(gGame.adminPoints[kSideSoviet], 96);
  EXPECT_EQ(ManpowerPool(kNationSovietUnion), 991);
  EXPECT_EQ(gUnits[fort].hex(), kSite);
}

TEST_F(FortBuildingTest, CityFortTakesItsCitysName) {
  // Turns the existing template into a city fort, which is named after the city in its hex instead
  // of being numbered.
  gObList[fortToe].obClass = kToeClassCityFort;
  AddCity("Brest", kSite, kSideSoviet);
  EXPECT_EQ(gUnits[Build()].name.view(), "Brest");
  EXPECT_EQ(ListUnitsInHex(kSite), 1);
}

class FormationFillTest : public GameTest {
 protected:
  // Each HQ must be declared before the unit below it, since the initialisers use the earlier ids.
  UnitId army = AddHq("Army", kSideAxis, {5, 5}, kHqArmy);
  UnitId corps = AddHq("Corps", kSideAxis, {5, 6}, kHqCorps, army);
  UnitId division = AddDivision(kSideAxis, {5, 7}, corps);
};

TEST_F(FormationFillTest, RebuildReachesTwoLevelsDownAndThirdsAPartOnce) {
  const UnitId part = AddDivision(kSideAxis, {5, 8}, corps);
  const UnitId tooDeep = AddDivision(kSideAxis, {}, division);
  // A set subTo marks the unit as part of a division; pointing at itself is enough to have its
  // strength cut to a third.
  gUnits[part].subTo = part;
  gUnits[part].nat = kNationRumania;
  gUnits[division].guards = kEliteElite;
  frontend.integers = {90, 60};

  RebuildFormation(army);

  // 90 percent of 300, and the part gets 270 / 3. Morale starts from the answer 60: the elite unit
  // gains a quarter, the Rumanian one loses a quarter.
  EXPECT_EQ(gUnits[division].sqd[0].num, 270);
  EXPECT_EQ(gUnits[division].morale, 75);
  EXPECT_EQ(gUnits[part].sqd[0].num, 90);
  EXPECT_EQ(gUnits[part].morale, 45);
  // Three levels below the army, so it keeps its 300.
  EXPECT_EQ(gUnits[tooDeep].sqd[0].num, 300);
}

TEST_F(FormationFillTest, CancelledOrNegativeAnswersChangeNothingButZeroCounts) {
  // RebuildFormation asks for two numbers and SetFormationSupplyLevels for four. Running out
  // counts as a cancel, and nothing may be applied from the answers already given.
  frontend.integers = {50};
  RebuildFormation(army);
  frontend.integers = {50, 50, 50};
  SetFormationSupplyLevels(army);
  frontend.integers = {50, -1, 50, 50};
  SetFormationSupplyLevels(army);
  EXPECT_EQ(gUnits[division].sqd[0].num, 300);
  EXPECT_EQ(gUnits[division].sup, 100'000);

  // Zero is a valid level: it empties the ammo, while 50 sets supply to half of sNeed.
  frontend.integers = {50, 0, 100, 100};
  SetFormationSupplyLevels(army);
  EXPECT_GT(gUnits[division].sup, 0);
  EXPECT_EQ(gUnits[division].sup, gUnits[division].sNeed / 2);
  EXPECT_EQ(gUnits[division].ammo, 0);
}

}  // namespace
}  // namespace qv
