/*
 * Checks how units get their numbers and how units and cities are found by name. A full name is
 * the unit's own name followed by the suffix of its template, and both numbering and searching
 * work on that text. Numbering also has to respect numbers that are merely recorded in the corps
 * and divn fields of other units. The searches differ in what they prefer when several records
 * match, so the order in which a test adds its units is part of the test.
 */
#include "game/rules/unit/unit_names.h"

#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/unit_codes.h"
#include "game/rules/unit/name_search.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class UnitNamesTest : public GameTest {
 protected:
  // Adds a new template on each call, even for a suffix used before, so units of one kind have to
  // be recognised by their suffix and not by their template id.
  static UnitId AddSoviet(std::string_view name, std::string_view suffix, Hex hex = {}) {
    return AddUnit(name, AddToe(suffix, kNationSovietUnion), hex);
  }

  // Writes the number into the unit's name, so it is taken for the calls that follow.
  static std::string NextNumber(UnitId unit) {
    AssignNextUnitNumber(unit);
    return gUnits[unit].name.str();
  }
};

TEST_F(UnitNamesTest, OrdinalsReadBackAsTheirNumbers) {
  const UnitId unit = AddSoviet("", "Rifle Division");
  // The teens take "th" whatever their last digit, as in 11th and 112th, while 21 and 103 follow
  // it.
  for (const auto& [number, text] :
       {std::pair{11, "11th"}, {21, "21st"}, {42, "42nd"}, {103, "103rd"}, {112, "112th"}}) {
    SetUnitNumberName(unit, number);
    EXPECT_EQ(gUnits[unit].name.view(), text);
    EXPECT_EQ(UnitNumberFromName(unit), number);
  }
  // Air bases carry a bare number without an ordinal ending.
  gUnits[unit].hq = kHqAirBase;
  SetUnitNumberName(unit, 3);
  EXPECT_EQ(gUnits[unit].name.view(), "3");
}

// The name is searched as shown: the unit's own name, a space and its template's suffix.
TEST_F(UnitNamesTest, NameIsSearchedWithItsSuffix) {
  const UnitId unit = AddSoviet("1st Ski", "Rifle Brigade");
  for (const auto& [text, found] : {std::pair{"Ski", true},
                                    {"Ski Rifle", true},
                                    {"1st Ski Rifle Brigade", true},
                                    {"Brigade", true},
                                    {"kiR", false},
                                    {"SkiRifle", false},
                                    {"Tank", false}}) {
    EXPECT_EQ(UnitNameContains(unit, text), found) << text;
  }
}

TEST_F(UnitNamesTest, CorpsAndDivisionsKeepEachOthersNumbers) {
  gUnits[AddSoviet("1st", "Rifle Division")].corps = 1;
  gUnits[AddSoviet("1st", "Cavalry Division")].corps = 1001;
  gUnits[AddSoviet("2nd", "Rifle Corps")].divn[2] = 2;
  // Number 1 is taken because a rifle division names corps 1, and number 2 by the corps that
  // exists.
  EXPECT_EQ(NextNumber(AddSoviet("", "Rifle Corps")), "3rd");
  // Guards corps have a series of their own, so the plain numbers do not block theirs.
  EXPECT_EQ(NextNumber(AddSoviet("", "Guards Rifle Corps")), "1st");
  EXPECT_EQ(NextNumber(AddSoviet("", "Cavalry Corps")), "2nd");
  // The 1st exists as a unit, and the 2nd is taken through the divn entry of the rifle corps.
  EXPECT_EQ(NextNumber(AddSoviet("", "Rifle Division")), "3rd");
}

TEST_F(UnitNamesTest, GuardsNumberIsFreeInBothSpellings) {
  AddSoviet("1st Gds", "Tank Brigade");
  AddSoviet("2nd Guards", "Tank Brigade");
  AddSoviet("3rd", "Tank Brigade");
  const UnitId unit = AddSoviet("40th Gds", "Tank Brigade");
  AssignNextGuardsUnitNumber(unit);
  // Both "Gds" and "Guards" block a number, but the plain 3rd does not. The unit's old number 40
  // is given up for the lowest free one.
  EXPECT_EQ(gUnits[unit].name.view(), "3rd");
}

TEST_F(UnitNamesTest, NumberingAgreesWithTryingEveryNumber) {
  const ToeId toes[] = {AddToe("Rifle Division", kNationSovietUnion), AddToe("Rifle Corps", kNationSovietUnion),
                        AddToe("Guards Rifle Corps", kNationSovietUnion), AddToe("Rifle Division", kNationRumania)};
  for (int i = 0; i < 24; ++i) {
    const UnitId id = AddUnit("", toes[RandomBelow(4)], {});
    int plain = 0;
    // The slow way: give the unit each number in turn until no other unit has the same full name.
    // The unit keeps the last name tried, which must not count against it when NextNumber runs
    // next.
    do {
      SetUnitNumberName(id, ++plain);
    } while (FindUnitWithDesignation(id, UnitFullName(id)) != 0);
    ASSERT_EQ(NextNumber(id), OrdinalText(plain));
    // These random links reserve numbers for later rounds, and every fifth unit is eliminated, so
    // later searches meet both cases.
    gUnits[id].corps = RandomBelow(10);
    gUnits[id].corpsGds = RandomBelow(2);
    gUnits[id].divn[1] = RandomBelow(10);
    if (i % 5 == 0) gUnits[id].delay = kDelayEliminated;
  }
}

TEST_F(UnitNamesTest, ArtillerySupportSharesOneSeriesOfNumbers) {
  const auto addSupport = [](std::string_view name, int type) {
    return AddUnit(name, AddToe("Regiment", kNationSovietUnion, {}, type, kToeClassSupport), {});
  };
  const UnitId guns = addSupport("5th Gun", kToeTypeArtillery);
  addSupport("6th", kToeTypeEngineer);
  const UnitId mortars = addSupport("", kToeTypeMortar);
  // Artillery and mortars share one series, so the 5th is taken although the names differ. The
  // engineers' 6th does not block a mortar unit.
  EXPECT_EQ(SupportUnitNumberTaken(mortars, "5th Mortar Regiment"), guns);
  EXPECT_EQ(SupportUnitNumberTaken(mortars, "6th Mortar Regiment"), 0);
}

TEST_F(UnitNamesTest, SearchPrefersAUnitOnTheMapAndThenTheLast) {
  AddLand({50, 50}, {50, 50}, kSideSoviet);
  AddSoviet("5th", "Army");
  const UnitId second = AddSoviet("5th", "Army");
  // With neither unit on the map, the later one wins.
  EXPECT_EQ(FindUnitByName("5th Army", true), second);
  const UnitId part = AddSoviet("1/5th", "Army", {50, 50});
  gUnits[part].subTo = second;
  AddSoviet("5th", "Army");
  // The part is on the map and so wins over the army added after it. Its "1/" in front and the
  // "HQ" at the end of the text do not prevent the match.
  EXPECT_EQ(FindUnitByName("5th Army HQ", false), part);
  EXPECT_EQ(FindUnitByName("5th Army of the Western Front", false), 0);
  // A bare number without the suffix is not enough to find a unit.
  EXPECT_EQ(FindUnitByName("5th", false), 0);
  EXPECT_EQ(FindUnitOfNationByName(kNationSovietUnion, "5th Army", false), part);
  EXPECT_EQ(FindUnitOfNationByName(kNationSovietUnion, "5th Army", true), 0);
}

// An air base is named for its city, sometimes in short: the search takes the first city that holds the name.
TEST_F(UnitNamesTest, CitySearchTakesTheFirstCityWhoseNameHoldsTheText) {
  AddCity("Orsha", {50, 50}, kSideSoviet);
  const CityId north = AddCity("Smolensk North", {51, 50}, kSideSoviet);
  const CityId smolensk = AddCity("Smolensk", {52, 50}, kSideSoviet);
  for (const auto& [text, found] : {std::pair{"Smolensk", north},
                                    {"Smolensk North", north},
                                    {"lensk", north},
                                    {"smolensk", CityId{0}},
                                    {"Smolensk South", CityId{0}}}) {
    EXPECT_EQ(FindCityByName(text), found) << text;
  }
  // The name is changed in the record directly, and the next search must see it rather than an
  // answer remembered from before.
  gCities[north].name = "Roslavl";
  EXPECT_EQ(FindCityByName("Smolensk"), smolensk);
}

// A merge asks the hex for a partner: never the merging unit itself, whichever of them the hex lists first.
TEST_F(UnitNamesTest, HexSearchFindsAPartnerAndNeverTheUnitItself) {
  AddLand({50, 50}, {51, 50}, kSideSoviet);
  const Hex hex{50, 50};
  const UnitId first = AddSoviet("1st", "Mechanized Corps", hex);
  const UnitId guards = AddSoviet("2nd Gds", "Mechanized Corps", hex);
  const UnitId third = AddSoviet("3rd", "Mechanized Corps", hex);
  AddSoviet("4th", "Rifle Division", hex);
  gUnits[guards].guards = kEliteGuards;
  for (const UnitId unit : {first, guards, third}) {
    const UnitId partner = FindUnitInHexByName(unit, "Mechanized Corps", false);
    EXPECT_GT(partner, 0) << unit;
    EXPECT_NE(partner, unit);
  }
  // With true, the partner must have the same guards status: the two plain corps find each other,
  // and the guards corps finds none.
  EXPECT_EQ(FindUnitInHexByName(first, "Mechanized Corps", true), third);
  EXPECT_EQ(FindUnitInHexByName(third, "Mechanized Corps", true), first);
  EXPECT_EQ(FindUnitInHexByName(guards, "Mechanized Corps", true), 0);
  EXPECT_EQ(FindUnitInHexByName(first, "Tank Corps", false), 0);
  const UnitId alone = AddSoviet("5th", "Tank Corps", {51, 50});
  EXPECT_EQ(FindUnitInHexByName(alone, "Tank Corps", false), 0);
}

}  // namespace
}  // namespace qv
