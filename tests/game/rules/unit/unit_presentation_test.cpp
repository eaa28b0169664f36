/*
 * Checks what the player sees of a unit: shortened names, names for new units, symbols,
 * encyclopedia pages, army colours and pictures set in text. The functions under test read
 * templates, unit records and the date, so the tests vary those and compare the resulting text or
 * number. Global texts changed here are restored at the end of their test.
 */
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "game/info/info_texts.h"
#include "game/rules/lifecycle/guards.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_description.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_names.h"
#include "game/state/preferences.h"
#include "game/text/picture_markup.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

using UnitPresentationTest = GameTest;

TEST_F(UnitPresentationTest, NamesAreShortenedFromTheEndUntilTheyFit) {
  // The abbreviations have to be registered before the cases below can use them.
  RegisterUnitAbbreviations();
  const struct {
    int width;
    std::string_view name;
    std::string_view shortened;
  } kCases[] = {
      {27, "3rd Guards Mechanized Corps", "3rd Guards Mechanized Corps"},
      {20, "3rd Guards Mechanized Corps", "3rd Guards MC"},
      {10, "3rd Guards Mechanized Corps", "3rd Gds MC"},
      {0, "1st  Hungarian Corps", "1st  Hun. Crps"},
      {0, "Shock Air Group", "ShAG"},
      {0, "1st Shock Air Group", "1st Shock Air Grp."},
      {0, "", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(ToNarrow(ExpandUnitAbbreviations(c.width, {c.name})), c.shortened);
  // The parts are joined before the search, so "Rifle Division" is found although it is split over
  // three of them.
  EXPECT_EQ(ExpandUnitAbbreviations(8, {"5th Rifle", " ", "Division"}), u"5th RD");
}

TEST_F(UnitPresentationTest, NewUnitsTakeTheFreeNumbersOfTheirChain) {
  const ToeId early = AddToe("Rifle Corps", kNationSovietUnion);
  const ToeId late = AddToe("Rifle Corps", kNationSovietUnion);
  const ToeId regiment = AddToe("Gds Mortar Regiment", kNationSovietUnion);
  gObList[early].chainId = gObList[late].chainId = early;
  AddUnit("1st", early, {});
  AddUnit("2", early, {});
  AddUnit("3rd", late, {});
  gUnits[AddUnit("4th", late, {})].delay = 200;  // arrives after the last turn
  gUnits[AddUnit("2nd", late, {})].guards = kEliteGuards;

  // The guards unit does not block the plain 2nd, nor does the unit named "2" without an ending.
  // The 3rd is taken through the other template of the chain, and the 4th is free because its
  // holder comes too late.
  EXPECT_EQ(FormatUnitOrdinalName(1, late, false), u"2nd");
  EXPECT_EQ(FormatUnitOrdinalName(2, late, false), u"4th");
  EXPECT_EQ(FormatUnitOrdinalName(2, late, true), u"3rd Guards");
  // The numbers of this template start at 100, so the 13th free one is 112.
  EXPECT_EQ(FormatUnitOrdinalName(13, regiment, true), u"112th");
}

TEST_F(UnitPresentationTest, TwoGuardsSourcesMakeAGuardsUnit) {
  const ToeId plain = AddToe("Rifle Corps", kNationSovietUnion);
  const ToeId future = AddToe("Guards Rifle Corps", kNationSovietUnion);
  const ToeId guards = AddToe("Guards Rifle Corps", kNationSovietUnion);
  gObList[future].firstYear = 1944;
  // The plain and future templates form one chain, while the guards template has its own and is
  // tied to the plain one by chainLink.
  gObList[plain].chainId = gObList[future].chainId = gObList[guards].chainLink = plain;
  gObList[guards].chainId = guards;
  EXPECT_EQ(GetObUpgradeTarget(guards), plain);

  const UnitId sources[] = {AddUnit("1st", plain, {}), AddUnit("2nd", plain, {})};
  ToeId toe = plain;
  gUnits[sources[0]].guards = kEliteGuards;
  EXPECT_FALSE(UseGuardsTemplate(toe, sources));
  gUnits[sources[1]].guards = kEliteGuards;
  // A single guards source is not enough. On success toe itself is replaced, and the template for
  // 1944 is passed over because its year has not come.
  EXPECT_TRUE(UseGuardsTemplate(toe, sources));
  EXPECT_EQ(toe, guards);
}

TEST_F(UnitPresentationTest, SymbolComesFromTheTemplate) {
  const UnitId unit = AddUnit("1st", AddToe("Flak", kNationGermany, {}, kToeTypeAntiAircraft), {});
  EXPECT_EQ(UnitSymbolNumber(unit), 119);
  // The table must be long enough for record 352 before a unit may refer to it.
  gObList.resize(400);
  gUnits[unit].type = 352;
  EXPECT_EQ(UnitSymbolNumber(unit), 209);
  gObList[352].symbol = 150;
  // A symbol set in the template replaces the number worked out for it.
  EXPECT_EQ(UnitSymbolNumber(unit), 150);
  gObList[352].type = kToeTypeRocket;
  // The rocket type goes before even a set symbol, which is still 150 here.
  EXPECT_EQ(UnitSymbolNumber(unit), 210);
}

TEST_F(UnitPresentationTest, EncyclopediaPageMatchesExactlyOrByPattern) {
  const ScopedValue restored(gInfoTexts);
  // Returns the page's index, which is what FindUnitInfoLink answers with.
  const auto page = [](NationId nation, std::u16string names) {
    infoText_s& text = gInfoTexts.emplace_back();
    text.kind = InfoTextKind::Unit;
    text.nation = nation;
    text.names = std::move(names);
    return gInfoTexts.size() - 1;
  };
  // The pattern would fit the unit below, but the page belongs to another nation and must be
  // passed over.
  page(kNationItaly, u"Panzer*");
  const int exact = page(kNationGermany, u"7th;7th Panzer Division");
  const int general = page(kNationGermany, u"*;Panzer*");
  const ToeId toe = AddToe("Panzer Division", kNationGermany);
  const UnitId part = AddUnit("1/7th", toe, {});
  EXPECT_EQ(FindUnitInfoLink(part), general);
  // Pointing at itself makes the unit a broken-down whole, so it is looked up as "7th" and the
  // exact page fits.
  gUnits[part].subTo = part;
  EXPECT_EQ(FindUnitInfoLink(part), exact);
  EXPECT_EQ(FindUnitInfoLink(AddDivision(kSideAxis, {})), -1);
}

TEST_F(UnitPresentationTest, ChosenColourPassesDownTheChainOfOwnUnits) {
  gPreferences.showArmyColors = 1;
  const UnitId army = AddHq("18th Army", kSideAxis, {5, 5}, kHqArmy);
  const UnitId division = AddDivision(kSideAxis, {5, 5}, AddHq("I Corps", kSideAxis, {5, 5}, kHqCorps, army));
  // The colour is set two levels up and has to come down through a corps that has none.
  gUnits[army].hqColor = 0xFF123456;
  EXPECT_EQ(UnitArmyColor(division), 0xFF123456);
  gGame.side = kSideSoviet;
  EXPECT_EQ(UnitArmyColor(division), kNoArmyColor);
}

TEST_F(UnitPresentationTest, ArmyOrFrontNameGivesTheColour) {
  gPreferences.showArmyColors = 1;
  const auto colorUnder = [](std::string_view name, Side side) {
    // The viewing side is set to the unit's own, since units of the other side get no army colour.
    gGame.side = side;
    return UnitArmyColor(
        AddDivision(side, {5, 5}, AddHq(name, side, {5, 5}, side == kSideAxis ? kHqArmy : kHqArmyGroup)));
  };
  EXPECT_EQ(colorUnder("18th Army", kSideAxis), 0xFF9961FF);
  // "18th Army" also contains "8th Army", so the two must not be mixed up.
  EXPECT_EQ(colorUnder("8th Army", kSideAxis), 0xFF8C1AFF);
  EXPECT_EQ(colorUnder("Northern Fleet", kSideSoviet), kNoArmyColor);
  EXPECT_EQ(colorUnder("Stalingrad Front", kSideSoviet), 0xFFFF6699);
  // The same front has another colour by October 1942, so the lookup depends on the date as well.
  SetDate(1942, 10, 1);
  EXPECT_EQ(colorUnder("Stalingrad Front", kSideSoviet), 0xFFBCA3FF);
}

TEST(PictureMarkupTest, PicturesAreTakenOutOfTheText) {
  const IllustratedText parsed = ParsePicMarkup(u"a<pic=7,-2,30,-1,100>b > c<pic=8,0,0,255,50> <pic=9");
  // A lone ">" and a tag that is never closed stay in the text as they are.
  EXPECT_EQ(parsed.text, u"ab > c <pic=9");
  // The colour -1 is stored as an unsigned 32-bit value, which makes it 0xFFFFFFFF.
  EXPECT_EQ(parsed.pictures, (std::vector<MarkupPicture>{{7, -2, 30, 0xFFFFFFFF, 100}, {8, 0, 0, 255, 50}}));
}

}  // namespace
}  // namespace qv
