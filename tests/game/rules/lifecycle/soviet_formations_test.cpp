/*
 * Covers how Soviet units change form: brigades and divisions build up into larger ones, weak
 * units merge, and proven ones take the Guards title. The fixture supplies rifle brigade, division
 * and corps templates, and tests add further ones where a result needs them, since a build up
 * fails without a template in service. Results are read from the lead unit, which grows in place,
 * and from the other units' slots, the selected stack, the admin points and the log.
 */
#include <algorithm>

#include "game/data/destroyed_units.h"
#include "game/log/game_log.h"
#include "game/orders/marked_units.h"
#include "game/rules/lifecycle/build_up.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/merging.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/selection.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class SovietFormationsTest : public GameTest {
 protected:
  SovietFormationsTest() {
    AddLand({1, 0}, {60, 30}, kSideSoviet);
    gGame.side = kSideSoviet;
  }

  ToeId Toe(std::string_view suffix, int squads, int type = kToeTypeInfantry) const {
    return AddToe(suffix, kNationSovietUnion, {{squad, squads}}, type);
  }

  // Numbered from 1.
  static std::vector<UnitId> Stack(ToeId toe, int count) {
    std::vector<UnitId> units;
    for (int i = 1; i <= count; ++i) units.push_back(AddUnit(OrdinalText(i), toe, kHex));
    return units;
  }

  // Sets both the selected hex and the stack listed from it, so it has to be called after the
  // units are placed.
  static void SelectStack() {
    gSelectedHex = kHex;
    ListSideUnitsInHex(kHex, kSideSoviet, &gGame.selectedStack);
  }

  // Matches whole entries only, not parts of them.
  static bool Logged(std::u16string_view text) { return std::ranges::count(gLog, text, &log_s::text) > 0; }

  static constexpr Hex kHex{10, 10};
  // Declared ahead of the templates because Toe() reads it while they are initialised.
  ElementId squad = AddElement("Squad", kRifleSquadClass, kNationSovietUnion);
  ToeId brigade = Toe("Rifle Brigade", 100);
  ToeId division = Toe("Rifle Division", 300);
  ToeId corps = Toe("Rifle Corps", 900);
};

using BuildUpTest = SovietFormationsTest;

TEST_F(BuildUpTest, ThreeBrigadesBecomeACorpsThatRemembersThem) {
  // Takes division number 1, so the brigades are entered in the corps as 2, 3 and 4.
  AddUnit("1st", division, {20, 20});
  const auto brigades = Stack(brigade, 3);
  gUnits[brigades[0]].won = 7;
  const ToeId artillery = AddToe("Gun Regiment", kNationSovietUnion, {}, kToeTypeArtillery, kToeClassSupport);
  const UnitId guns = AddUnit("9th", artillery, {}, brigades[0]);
  SelectStack();

  BuildUpSelectedStack();

  ASSERT_EQ(gGame.selectedStack.count, 1);
  const UnitId built = gGame.selectedStack.ids[0];
  EXPECT_EQ(UnitFullName(built), "1st Rifle Corps");
  EXPECT_EQ(gUnits[built].sqd[0].num, 300);
  EXPECT_EQ(gUnits[built].divn, (Array<int16_t, 3>{2, 3, 4}));
  // The lead brigade is entered last, so its 7 wins are found at index 2.
  EXPECT_EQ(gUnits[built].divWon[2], 7);
  // Support units of the lead must end up under the new corps.
  EXPECT_EQ(gUnits[guns].hhq, built);
}

TEST_F(BuildUpTest, ACorpsBuiltFromTheMapShowsItsOwnStrength) {
  const auto brigades = Stack(brigade, 3);
  int brigadeValue = 0;
  // Works out both values before the build up, so a figure kept from the brigade would differ from
  // the corps' own.
  for (UnitId id : brigades) {
    brigadeValue = UnitEffectiveCombatValue(id, CombatRole::Attack);
    UnitEffectiveCombatValue(id, CombatRole::Defence);
  }
  SelectStack();

  BuildUpOrBreakDownMarkedUnits();

  ASSERT_EQ(gGame.selectedStack.count, 1);
  const UnitId built = gGame.selectedStack.ids[0];
  ASSERT_EQ(UnitFullName(built), "1st Rifle Corps");
  // The unit panel reads the stored values, which must be the corps' and not those of the brigade it grew from.
  const unit_s stored = gUnits[built];
  EXPECT_GT(stored.combatValue0, brigadeValue);
  EXPECT_EQ(stored.combatValue0, UnitEffectiveCombatValue(built, CombatRole::Attack));
  EXPECT_EQ(stored.combatValue1, UnitEffectiveCombatValue(built, CombatRole::Defence));
}

TEST_F(BuildUpTest, RefusedBuildUpSaysWhyAndChangesNothing) {
  const auto brigades = Stack(brigade, 3);
  // Taken from the lead only. The edits below touch brigades[1] and the template, so every byte of
  // the lead must stay equal through both refusals.
  const unit_s before = gUnits[brigades[0]];
  gUnits[brigades[1]].withTurn[0] = 90;
  EXPECT_FALSE(BuildUpUnit(brigades[0]));
  EXPECT_EQ(frontend.messages.back(), u"Can't use withdrawing units for build up.");

  gUnits[brigades[1]].withTurn[0] = 0;
  gObList[corps].lastYear = 1941;
  EXPECT_FALSE(BuildUpUnit(brigades[0]));
  EXPECT_EQ(frontend.messages.back(), u"Can't build new unit. ~ No suitable OB found");
  EXPECT_EQ(std::memcmp(&before, &gUnits[brigades[0]], sizeof before), 0);
}

TEST_F(BuildUpTest, CorpsCostsItsScheduledAdminPoints) {
  oblist_s& toe = gObList[corps];
  // Chain entry 0 sets the price at 20 from January 1941, so 19 points refuse the build up and 25
  // leave 5.
  toe.chainId = corps;
  toe.chainYear[0] = 1941;
  toe.chainMonth[0] = 1;
  toe.chainCost[0] = 20;
  const UnitId lead = Stack(brigade, 3)[0];
  gGame.adminPoints[kSideSoviet] = 19;
  EXPECT_FALSE(BuildUpUnit(lead));
  EXPECT_EQ(frontend.messages,
            (std::vector<std::u16string>{u"Not enough admin points (20)",
                                         u"Can't build new unit. ~ No Admin points. Admin points: 19. Cost: 20"}));

  gGame.adminPoints[kSideSoviet] = 25;
  EXPECT_TRUE(BuildUpUnit(lead));
  EXPECT_EQ(gGame.adminPoints[kSideSoviet], 5);
}

TEST_F(BuildUpTest, ReformedCavalryCorpsKeepsItsNumberAndLeavesTheRifleCorpsAlone) {
  Toe("Cavalry Corps", 600, kToeTypeCavalry);
  const auto divisions = Stack(Toe("Cavalry Division", 200, kToeTypeCavalry), 3);
  // Cavalry corps numbers are stored with 1000 added, so 1012 becomes the 12th and stays apart
  // from rifle corps 12.
  for (UnitId id : divisions) gUnits[id].corps = 1012;
  const UnitId rifles = AddUnit("5th", division, {20, 20});
  gUnits[rifles].corps = 12;

  ASSERT_TRUE(BuildUpUnit(divisions[0]));
  EXPECT_EQ(UnitFullName(divisions[0]), "12th Cavalry Corps");
  EXPECT_EQ(gUnits[rifles].corps, 12);
}

TEST_F(BuildUpTest, TwoBrigadesFormADivisionFromMay1942) {
  // Two brigades form a division, where three make a corps. The refusal leaves the pair intact, so
  // it can be tried on both sides of the date.
  const UnitId lead = Stack(brigade, 2)[0];
  SetDate(1942, 4, 30);
  EXPECT_FALSE(BuildUpUnit(lead));
  SetDate(1942, 5, 1);
  EXPECT_TRUE(BuildUpUnit(lead));
  EXPECT_EQ(gUnits[lead].type, division);
}

TEST_F(BuildUpTest, TwoGuardsBrigadesMakeAGuardsTankCorps) {
  const UnitId lead = Stack(Toe("Tank Brigade", 50, kToeTypeArmor), 1)[0];
  // The lead has no Guards status itself; two of the three brigades are enough to make the whole
  // corps Guards.
  for (UnitId id : Stack(Toe("Guards Tank Brigade", 50, kToeTypeArmor), 2)) gUnits[id].guards = kEliteGuards;
  Toe("Tank Corps", 200, kToeTypeArmor);
  Toe("Guards Tank Corps", 200, kToeTypeArmor);

  ASSERT_TRUE(BuildUpUnit(lead));
  EXPECT_EQ(UnitFullName(lead), "1st Guards Tank Corps");
  EXPECT_EQ(gUnits[lead].sqd[0].num, 150);
  EXPECT_EQ(gUnits[lead].sqd[0].exp, 52);
}

TEST_F(BuildUpTest, AbsorbingStopsAtAFrozenUnit) {
  const auto brigades = Stack(brigade, 3);
  gUnits[brigades[2]].frozen = 1;
  AbsorbMatchingUnitsInHex(brigades[0], "Rifle Brigade");
  // Even brigades[1], which is not frozen, stays a separate unit.
  EXPECT_EQ(ListUnitsInHex(kHex), 3);
}

using MergingTest = SovietFormationsTest;

TEST_F(MergingTest, SmallerUnitCountsAThirdTowardsTheRoomNeeded) {
  const auto divisions = Stack(division, 2);
  const UnitId guest = Stack(brigade, 1)[0];
  unit_s& host = gUnits[divisions[0]];
  // The host is 70 percent full, the other division 90, and the brigade 60, which counts as 20.
  // The fuller division fits with neither, at 160 and 110, while the brigade only brings the host
  // to 90.
  host.sqd[0].num = 210;
  gUnits[divisions[1]].sqd[0].num = 270;
  gUnits[guest].sqd[0].num = 60;
  gUnits[guest].sqd[0].exp = 25;
  gUnits[guest].morale = 44;
  gUnits[guest].cur = 3;
  SelectStack();

  MergeUnitsInHex(divisions[1]);
  EXPECT_TRUE(frontend.Saw(u"No units in this hex may be merged"));
  MergeUnitsInHex(guest);

  EXPECT_EQ(host.sqd[0].num, 270);
  // Weighted by squads: (210 * 70 + 60 * 25) / 270 = 60.
  EXPECT_EQ(host.sqd[0].exp, 60);
  EXPECT_EQ(host.morale, 58);
  // The host takes over the guest's 3, and the supplies of both are added up in the next line.
  EXPECT_EQ(host.cur, 3);
  EXPECT_EQ(host.sup, 200'000);
  EXPECT_EQ(gUnits[guest].type, 0);
  EXPECT_EQ(gDunits[0].reason, kDestroyedDisbanded);
  EXPECT_EQ(gGame.adminPoints[kSideSoviet], 99);
  // The guest leaves the selection, since its slot is now empty.
  EXPECT_EQ(gGame.selectedStack.count, 2);
}

class GuardsTest : public SovietFormationsTest {
 protected:
  // Puts each unit in its own column of row 20, so count must stay within the 60 columns of land.
  // Names start at the 101st.
  static std::vector<UnitId> AddLine(ToeId toe, int count, int wins) {
    std::vector<UnitId> units;
    for (int i = 1; i <= count; ++i) {
      units.push_back(AddUnit(OrdinalText(100 + i), toe, {i, 20}));
      gUnits[units.back()].won = wins;
    }
    return units;
  }

  static int CountGuards() { return std::ranges::count(gUnits, kEliteGuards, &unit_s::guards); }

  // Puts a Guards template in service, which lets promoted divisions become Guards Rifle
  // Divisions.
  ToeId guardsDivision = Toe("Guards Rifle Division", 330);
};

TEST_F(GuardsTest, PromotionsStopOnceTheShareExceedsTheYearsCap) {
  AddLine(division, 25, 20);
  SetDate(1941, 8, 31);
  SovietGuardsPromotions();
  EXPECT_EQ(CountGuards(), 0);
  // Each division is four percent.
  for (auto [date, guards] :
       {std::pair{Date{1941, 9, 1}, 2}, {{1942, 6, 30}, 3}, {{1942, 7, 1}, 5}, {{1946, 1, 1}, 8}}) {
    SetDate(date.year, date.month, date.day);
    SovietGuardsPromotions();
    // Promotions add up over the dates. In September 1941 one division, at 4 percent, is still
    // within the cap and the second, at 8, passes it, so there is no third.
    EXPECT_EQ(CountGuards(), guards);
  }
  EXPECT_TRUE(Logged(u"102nd Rifle Division is renamed 2nd Guards Rifle Division"));
}

TEST_F(GuardsTest, WinsMustOutweighDefeats) {
  // 20 wins are enough in the test above; the equal number of defeats cancels them.
  gUnits[AddLine(division, 1, 20)[0]].lost = 20;
  SovietGuardsPromotions();
  EXPECT_EQ(CountGuards(), 0);
}

TEST_F(GuardsTest, CorpsFollowsTwoOfItsDivisions) {
  Toe("Guards Rifle Corps", 990);
  // These have no wins and stay as they are; they enlarge the total that the Guards share is
  // measured against.
  AddLine(division, 20, 0);
  const UnitId id = AddUnit("7th", corps, kHex);
  // divn holds division numbers. Those with 20 wins, 31 and 33, become Guards 1 and 2 while 32
  // stays, and two of three lift the corps.
  gUnits[id].divn = {31, 32, 33};
  gUnits[id].divWon = {20, 0, 20};

  SovietGuardsPromotions();

  EXPECT_EQ(gUnits[id].divn, (Array<int16_t, 3>{1, 32, 2}));
  EXPECT_EQ(UnitFullName(id), "1st Guards Rifle Corps");
  // The corps still has its old name in this entry, so its divisions are renamed before it is.
  EXPECT_TRUE(Logged(u"33rd Rifle Division renamed to 2nd Guards Rifle Division (7th Rifle Corps)"));
}

TEST_F(GuardsTest, UnitsWithoutAGuardsTemplateCarryTheTitleInTheirName) {
  // The ski brigade and the air base get a new Guards number, while the rocket units keep theirs.
  // The last name has 36 characters, so the added title is cut off at 39.
  const struct {
    std::string name, suffix, promoted;
  } kCases[] = {
      {"44th", "Ski Brigade", "1st Gds"},
      {"44th", "Rocket Battalion", "44th Guards"},
      {"44th", "Ski Battalion", "44th"},
      {"44th", "Tank Corps", "44th"},
      {"44 BAD", "Air Base", "1 GBAD"},
      {"4" + std::string(35, 'x'), "Rocket Regiment", "4" + std::string(35, 'x') + " Gu"},
  };
  for (const auto& [name, suffix, promoted] : kCases) {
    const UnitId id = AddUnit(name, Toe(suffix, 10), kHex);
    gUnits[id].withdrawTurn = 90;
    RenameToGuards(id);
    EXPECT_EQ(gUnits[id].name.view(), promoted) << suffix;
    // A changed name marks the cases that were promoted; those also lose their withdrawal turn.
    EXPECT_EQ(gUnits[id].guards, name != promoted) << suffix;
    EXPECT_EQ(gUnits[id].withdrawTurn, name != promoted ? 0 : 90) << suffix;
    // Frees the slot and its Guards number, so a later case can start from 1 again.
    ClearUnit(id);
  }
}

}  // namespace
}  // namespace qv
