/*
 * Checks how the Soviet side's special air commands are set up: the long-range and air-defence
 * commands, the air corps that guard cities, and the links from air commands to fronts. The code
 * under test finds cities by fixed numbers and commands and groups by their names, so the ids and
 * strings in these tests are part of the conditions and can't be changed freely. The fixture makes
 * the Soviets the current side, which the setup requires.
 */
#include "game/ai/air/special_air_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/ai/front/front_records.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/unit/unit_position.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class SpecialAirCommands : public AogTest {
 protected:
  SpecialAirCommands() {
    gGame.side = kSideSoviet;
    ClearFrontPicture();
  }

  // A city of the scenario's own numbering, at a hex of the map.
  static void PlaceCity(CityId id, Hex hex, Side side) {
    city_s& city = gCities[id];
    city.name = "Town";
    city.x = hex.x;
    city.y = hex.y;
    city.player = side;
    city.nat = MainNationOf(side);
    // Ids index the table directly, so the count must reach at least id + 1 for the city to be in
    // range, and it must never shrink when a lower id is placed later.
    gCities.count = std::max(gCities.count, id + 1);
    // The city knows its hex and the hex its city; both directions are set so that a lookup from
    // either end agrees.
    gHexes[hex].city = id;
  }

  // The groups made here all fly the Yak-1, whatever their name says, so tests that use bomber
  // aircraft call AddGroupTo themselves.
  AirGroupId AddGroupOf(AirDivId div, std::string_view name) {
    const AirGroupId group = AddGroupTo(div, name, sovietFighter, sovietBase);
    gAirGroups[group].ready = 20;
    return group;
  }

  const AircraftId sovietFighter = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const AircraftId sovietBomber = AddAircraft("Pe-2", kAircraftLevelBomber, kNationSovietUnion);
  const UnitId sovietBase = AddAirfield("Pole", {80, 20}, kSideSoviet);
};

TEST_F(SpecialAirCommands, TheLongRangeHqMovesOnlyToAListedCityTheSovietsHold) {
  const AirDivId longRange = AddAirArmy("Long Range Air Command", {80, 21}, kSideSoviet);
  const UnitId hq = Div(longRange).hq;
  // The first listed city is in Axis hands, so the HQ stays put, but the command is still entered
  // in its front record.
  PlaceCity(1326, {70, 30}, kSideAxis);
  SetupSovietSpecialAirCommands();
  EXPECT_EQ(GetUnitHex(hq), (Hex{80, 21}));
  EXPECT_EQ(gFrontRecords[26].airGroupIndex, longRange);
  EXPECT_EQ(gFrontRecords[26].active, 99);

  PlaceCity(1493, {85, 30}, kSideSoviet);
  SetupSovietSpecialAirCommands();
  // City 1326 is still Axis, so the search passes over it and does not stop there.
  EXPECT_EQ(GetUnitHex(hq), (Hex{85, 30})) << "1326 is held by the Axis, 1493 is the next";
  EXPECT_EQ(Div(longRange).followHq, hq);
}

TEST_F(SpecialAirCommands, NothingIsSetUpForTheAxis) {
  AddAirArmy("Long Range Air Command", {80, 21}, kSideSoviet);
  // The command exists and would qualify; only the current side differs, and the front record
  // stays untouched.
  gGame.side = kSideAxis;
  SetupSovietSpecialAirCommands();
  EXPECT_EQ(gFrontRecords[26].airGroupIndex, 0);
  EXPECT_EQ(gFrontRecords[26].active, 0);
}

// The air-defence command gathers the side's air-defence fighters and the long-range command its long-range bombers;
// the fronts keep every other group where it is.
TEST_F(SpecialAirCommands, TheSpecialCommandsGatherOnlyTheirOwnGroups) {
  const AirDivId moscow = AddAirArmy("Moscow Air Command", {82, 22}, kSideSoviet);
  const AirDivId longRange = AddAirArmy("Long Range Air Command", {84, 22}, kSideSoviet);
  const AirDivId west = AddAirArmy("Western Air Command", {80, 25}, kSideSoviet);
  const AirDivId fighters = AddAirDiv(u"43 IAD", kLowLevel, west);
  const AirDivId mixed = AddAirDiv(u"9 SAD", kLowLevel, west);
  const AirGroupId frontFighter = AddGroupOf(fighters, "1 IAP");
  const AirGroupId mixedFighter = AddGroupOf(mixed, "2 IAP");
  const AirGroupId frontBomber = AddGroupTo(mixed, "3 BAP", sovietBomber, sovietBase);
  // This group has the same aircraft, base and division as 2 IAP, and 5 DBAP the same as 3 BAP.
  // Only their names differ, so the name decides which groups are taken.
  const AirGroupId pvoFighter = AddGroupOf(mixed, "4 IAP PVO");
  const AirGroupId longRangeBomber = AddGroupTo(mixed, "5 DBAP", sovietBomber, sovietBase);
  SetupSovietSpecialAirCommands();
  EXPECT_EQ(gAirGroups[frontFighter].airDivIndex, fighters);
  EXPECT_EQ(gAirGroups[mixedFighter].airDivIndex, mixed);
  EXPECT_EQ(gAirGroups[frontBomber].airDivIndex, mixed);
  EXPECT_EQ(gAirGroups[pvoFighter].airDivIndex, moscow);
  EXPECT_EQ(gAirGroups[longRangeBomber].airDivIndex, longRange);
  // The divisions themselves keep their place in the tree; groups are moved out one by one.
  EXPECT_EQ(Div(fighters).parent, west);
  EXPECT_EQ(Div(mixed).parent, west);
}

TEST_F(SpecialAirCommands, APvoCorpsGoesToTheFirstCityItsSideHolds) {
  const AirDivId army = AddAirArmy("6th Air Army", {82, 20}, kSideSoviet);
  const AirDivId corps = AddAirDiv(u"6 IAK PVO Air Corps", kAirDivCorpsLevel, army);
  const AirGroupId group = AddGroupOf(corps, "16 IAP");
  PlaceCity(1492, {70, 30}, kSideAxis);
  PlaceCity(1506, {62, 38}, kSideSoviet);
  PlacePVOAirCorps();
  // City 1492 is Axis, so 1506 is used. The base at x 80 is far from it but is the only Soviet
  // one, so distance alone does not rule a base out.
  EXPECT_EQ(gAirGroups[group].base, sovietBase) << "the one free base near 1506";

  // A field one hex from the city appears, and the next call moves the corps there: the placing is
  // worked out anew on each call.
  const UnitId field = AddAirfield("Kubinka", {63, 38}, kSideSoviet);
  PlacePVOAirCorps();
  EXPECT_EQ(gAirGroups[group].base, field);
  EXPECT_EQ(Div(corps).followHq, 0);
}

TEST_F(SpecialAirCommands, APvoCorpsWithNoCityOfItsSideStays) {
  const AirDivId army = AddAirArmy("6th Air Army", {82, 20}, kSideSoviet);
  const AirDivId corps = AddAirDiv(u"6 IAK PVO Air Corps", kAirDivCorpsLevel, army);
  const AirGroupId group = AddGroupOf(corps, "16 IAP");
  // The remainder spreads the cities along row 30, at x 32, 46, 24 and 43, so that no two share a
  // hex.
  for (CityId city : {1492, 1506, 1484, 1663}) PlaceCity(city, {20 + city % 40, 30}, kSideAxis);
  AddAirfield("Axis field", {21, 30});
  PlacePVOAirCorps();
  // With no city held there is nothing to guard, and the group keeps its base.
  EXPECT_EQ(gAirGroups[group].base, sovietBase);
}

TEST_F(SpecialAirCommands, TheSovietTransferTakesTheFittingDivisionWithTheFewestGroups) {
  const AirDivId army = AddAirArmy("6th Air Army", {82, 20}, kSideSoviet);
  const AirDivId corps = AddAirDiv(u"2 IAK", kAirDivCorpsLevel, army);
  const AirDivId big = AddAirDiv(u"6 IAD", kLowLevel, army);
  const AirDivId small = AddAirDiv(u"7 IAD", kLowLevel, army);
  const AirDivId bombers = AddAirDiv(u"1 BAD", kLowLevel, army);
  AddGroupOf(big, "1 IAP");
  AddGroupOf(big, "2 IAP");
  AddGroupOf(small, "3 IAP");
  // The bomber division also has a single group, and that group flies the Yak-1 too, so only the
  // names set it apart from 7 IAD.
  AddGroupOf(bombers, "4 BAP");
  MoveSubCommandToAirDiv(army, corps, 1, false, false, 999);
  EXPECT_EQ(Div(small).parent, corps);
  // With two groups against one, the larger fighter division stays, and one call moves one
  // division.
  EXPECT_EQ(Div(big).parent, army);
  EXPECT_EQ(Div(bombers).parent, army);
}

TEST_F(SpecialAirCommands, AnAirCommandFollowsTheFrontItIsNamedFor) {
  // The link is tested for a side that the computer runs.
  gGame.options[kSideSoviet].computerRun = 1;
  // The command's name contains the whole name of the Western Front HQ, while the Northern Front
  // shares only one word with it.
  const AirDivId command = AddAirArmy("Western Front Air Command", {82, 20}, kSideSoviet);
  const UnitId front = AddHq("Western Front", kSideSoviet, {83, 20}, kHqArmyGroup);
  AddHq("Northern Front", kSideSoviet, {84, 20}, kHqArmyGroup);
  LinkSovietAirCommandsToArmies();
  EXPECT_EQ(Div(command).followHq, front);
}

}  // namespace
}  // namespace qv
