/*
 * Checks the questions the air AI asks about its commands: what the name designates, whether the
 * stance lets the AI act, how large a command is, whether it needs or may take more, and which
 * command or HQ is the best match. The tests build a small command tree, ask, change one value and
 * ask again, so later expectations rest on the records left by earlier steps. Several answers
 * depend on gGame.side, the side to move, which the fixture sets to the Axis.
 */
#include "game/ai/air/air_command_lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scoped_value.h"
#include "game/air/missions.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AirCommandLookups : public AogTest {
 protected:
  AirCommandLookups() { gGame.side = kSideAxis; }

  // A group of the AOG with this many ready aircraft.
  AirGroupId AddGroupWith(AirDivId div, std::string_view name, int ready) {
    // The groups fly the fixture's fighter whatever their names say; the tests that use them
    // depend on counts, names and nation.
    const AirGroupId group = AddGroupTo(div, name, fighter, base);
    // The cast keeps eight bits, so a count above 255 would wrap.
    gAirGroups[group].ready = static_cast<std::uint8_t>(ready);
    return group;
  }

  const UnitId base = AddAirfield("Field", {20, 20});
};

TEST_F(AirCommandLookups, TheDesignationRowIsTheHighestRowWhoseEntryTheNameHolds) {
  // JG 3 KG 55 lands in row 11 and KG 1 NAGr 4 in row 13, because the higher row wins wherever its
  // entry stands in the name. A bare IAD and JG3 without its space match nothing and give -1.
  const struct {
    std::u16string name;
    int row;
  } cases[] = {
      {u"4 GIAD", 0},
      {u"2 TBAD", 1},
      {u"3 SAD", 2},
      {u"9 NBAD", 3},
      {u"1 GAD DD", 4},
      {u"5 GAK DD", 5},
      {u"8 KBF", 6},
      {u"62 ChF", 7},
      {u"1. Flieger-Division", 8},
      {u"ZG 26", 9},
      {u"SKG 210", 11},
      {u"StG 2", 10},
      {u"Fliegerfuehrer Nord", 11},
      {u"Koluft 4", 12},
      {u"NAGr 2", 13},
      {u"JG 3 KG 55", 11},
      {u"KG 1 NAGr 4", 13},
      {u"Luftflotte 4", -1},
      {u"IAD", -1},
      {u"JG3", -1},
  };
  for (const auto& [name, row] : cases) {
    EXPECT_EQ(AirCommandDesignationKind(AddAirDiv(name, kLowLevel)), row) << std::string(name.begin(), name.end());
  }
  EXPECT_EQ(AirCommandDesignationKind(0), -1);
}

TEST_F(AirCommandLookups, TheStanceGateFollowsTheAirExecution) {
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel);
  // Before the air execution a flexible stance alone lets the AI act; afterwards only retreat and
  // advance do. Hold refuses both times.
  const struct {
    AirDivStance stance;
    bool before, after;
  } cases[] = {
      {kStanceFlexible, true, false},
      {kStanceHold, false, false},
      {kStanceRetreat, false, true},
      {kStanceAdvance, false, true},
  };
  for (const auto& [stance, before, after] : cases) {
    Div(wing).stance = stance;
    // The scoped value puts the global flag back at the end of each pass, even though the flag is
    // set to true in between.
    ScopedValue done(gAirExecutionDone, false);
    EXPECT_EQ(AirDivStanceAllowsAI(wing), before) << int{stance};
    gAirExecutionDone = true;
    EXPECT_EQ(AirDivStanceAllowsAI(wing), after) << int{stance};
  }
}

TEST_F(AirCommandLookups, TheSizeScoreWeighsGroupsPriorityStaffAndAircraft) {
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kAirDivCorpsLevel, fleet);
  AddGroupWith(wing, "I./KG 1", 25);
  AddGroupWith(wing, "II./KG 1", 24);
  Div(wing).assetPriority = 0;
  // The score is groups minus priority plus 1, less one for a German staff flight and less a cost
  // for few aircraft: 3 at 49, 2 at 50 and none at 110. Here that makes 0.
  EXPECT_EQ(AirDivSizeScore(wing), 2 - 0 + 1 - 3) << "49 aircraft in two groups";

  AddGroupWith(wing, "Stab/KG 1", 1);
  EXPECT_TRUE(IsStabAirGroupOf(wing));
  EXPECT_FALSE(IsStabAirGroupOf(fleet)) << "only its own groups count";
  EXPECT_EQ(AirDivSizeScore(wing), 3 + 1 - 1 - 2) << "a German staff flight costs one; 50 aircraft cost two";

  Div(wing).assetPriority = 2;
  AddGroupWith(wing, "III./KG 1", 60);
  EXPECT_EQ(AirDivSizeScore(wing), 4 - 2 + 1 - 1 - 0) << "110 aircraft";
  Div(wing).nat = kNationItaly;
  // The Italian command pays nothing for its staff flight, so 4 - 2 + 1 = 3.
  EXPECT_EQ(AirDivSizeScore(wing), 3);
}

TEST_F(AirCommandLookups, AnAogNeedsMoreUntilItsGroupsAndAircraftMatchItsLevelAndPriority) {
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel, fleet);
  Div(fleet).assetPriority = 1;
  // Groups of the commands below count too: this one and the wing's make up the seven. Both limits
  // must be met, as the last step shows, where seven groups remain but 39 + 6 x 40 = 279 aircraft
  // fall one short.
  AddGroupWith(fleet, "I./JG 1", 74);
  EXPECT_TRUE(AirDivNeedsMore(fleet)) << "74 aircraft";
  // f = (2 + 1) x 1 + 3 x 1 + 1 = 7 groups and 280 aircraft.
  for (int i = 0; i < 5; ++i) AddGroupWith(wing, "KG", 40);
  EXPECT_TRUE(AirDivNeedsMore(fleet)) << "six groups";
  AddGroupWith(wing, "KG", 40);
  EXPECT_FALSE(AirDivNeedsMore(fleet)) << "seven groups of 314 aircraft";
  gAirGroups[Div(fleet).groups[0]].ready = 39;
  EXPECT_TRUE(AirDivNeedsMore(fleet)) << "279 aircraft";
}

TEST_F(AirCommandLookups, AnAogMayTakeMoreSubCommandsByPriorityAndLevelTwiceAsManyForTheAxis) {
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  Div(fleet).assetPriority = 1;
  for (int i = 0; i < 9; ++i) AddAirDiv(u"Fliegerkorps", kAirDivCorpsLevel, fleet);
  EXPECT_TRUE(AirDivMayTakeMore(fleet)) << "9 of 1 x (4 + 1) x 2";
  AddAirDiv(u"Fliegerkorps", kAirDivCorpsLevel, fleet);
  EXPECT_FALSE(AirDivMayTakeMore(fleet));
  // The doubling follows the side to move, not the AOG's own: with the same ten sub-commands the
  // limit is now 2 x 5 = 10, and 3 x 5 = 15 once the priority rises.
  gGame.side = kSideSoviet;
  Div(fleet).assetPriority = 2;
  EXPECT_FALSE(AirDivMayTakeMore(fleet)) << "10 of 2 x 5";
  Div(fleet).assetPriority = 3;
  EXPECT_TRUE(AirDivMayTakeMore(fleet));
}

TEST_F(AirCommandLookups, ANamePartFindsTheFirstArrivedAogWhoseNameHoldsItOrIsHeldByIt) {
  const AirDivId late = AddAirDiv(u"Long Range Air Command", kAirDivArmyLevel, 0, kSideSoviet);
  // It was added first and bears the same name, so it would be found if the delay were not
  // checked.
  Div(late).delay = 2;
  const AirDivId command = AddAirDiv(u"Long Range Air Command", kAirDivArmyLevel, 0, kSideSoviet);
  const AirDivId army = AddAirDiv(u"18th Air Army", kAirDivArmyLevel, 0, kSideSoviet);
  EXPECT_EQ(FindAirDivByNamePart(u"Long Range"), command);
  EXPECT_EQ(FindAirDivByNamePart(u"the 18th Air Army HQ"), army);
  EXPECT_EQ(FindAirDivByNamePart(u"Baltic Fleet Air Command"), 0);
}

TEST_F(AirCommandLookups, TheLeastLoadedTopCommandIsNamedAsOneAndWeighsItsGroupsByPriority) {
  const AirDivId first = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId second = AddAirArmy("Luftflotte 2", {22, 20});
  // Neither this command nor the held one has a group, so either would win on load alone. One is
  // passed over for its name, the other for its stance.
  const AirDivId unnamed = AddAirArmy("VIII. Fliegerkorps", {23, 20});
  const AirDivId held = AddAirArmy("Luftflotte 5", {24, 20});
  Div(held).stance = kStanceHold;
  for (int i = 0; i < 3; ++i) AddGroupWith(first, "JG", 10);
  for (int i = 0; i < 4; ++i) AddGroupWith(second, "JG", 10);
  Div(first).assetPriority = 1;
  Div(second).assetPriority = 2;
  EXPECT_EQ(LeastLoadedTopAirCommand(kSideAxis, kNationGermany), second) << "4 / 2 against 3 / 1";
  Div(second).assetPriority = 0;
  // kNationNone accepts commands of any nation. The loads are now 3 / 1 against 4 / 1.
  EXPECT_EQ(LeastLoadedTopAirCommand(kSideAxis, kNationNone), first) << "a priority of 0 counts as 1";
  EXPECT_EQ(LeastLoadedTopAirCommand(kSideAxis, kNationItaly), 0);
  EXPECT_EQ(LeastLoadedTopAirCommand(kSideSoviet, kNationNone), 0);
  EXPECT_NE(LeastLoadedTopAirCommand(kSideAxis, kNationNone), unnamed);
  Div(first).assetPriority = 2;
  Div(second).assetPriority = 4;
  // Without the truncation, 1.5 against 1 would pick the second command; as equals, the one found
  // first stays.
  EXPECT_EQ(LeastLoadedTopAirCommand(kSideAxis, kNationGermany), first) << "3 / 2 and 4 / 4 both truncate to 1";
}

TEST_F(AirCommandLookups, TheNearestAirHqIsFoundByTheNamesOfTheSideToMove) {
  const UnitId fleet = AddHq("Luftflotte 1", kSideAxis, {30, 20}, kHqArmy);
  const UnitId farFleet = AddHq("Luftflotte 2", kSideAxis, {12, 20}, kHqArmy);
  const UnitId airArmy = AddHq("3rd Air Army", kSideSoviet, {70, 20}, kHqArmy);
  const UnitId command = AddHq("Moscow Air Command", kSideSoviet, {40, 20}, kHqArmy);
  // This HQ is one hex from the first point asked about, but its name is not that of an air
  // command, so the fleet five hexes away is found.
  AddHq("2nd Army", kSideAxis, {26, 20}, kHqArmy);
  EXPECT_EQ(NearestAirHQOfSide({25, 20}), fleet);
  EXPECT_EQ(NearestAirHQOfSide({13, 20}), farFleet);
  gGame.side = kSideSoviet;
  EXPECT_EQ(NearestAirHQOfSide({25, 20}), command);
  EXPECT_EQ(NearestSovietAirHQ({65, 20}), airArmy);
}

}  // namespace
}  // namespace qv
