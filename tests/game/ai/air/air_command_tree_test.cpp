/*
 * Checks the steps by which the AI tidies the tree of air commands: attaching a command to a
 * parent, merging small ones, topping up weak ones and moving groups to a command they suit. The
 * fixture sets the Soviets to move and gives them one top command, longRange. Its name decides
 * what it accepts, so several tests rename it to an ordinary air army before they run the step.
 */
#include "game/ai/air/air_command_tree.h"

#include <gtest/gtest.h>

#include "game/ai/air/air_command_lookups.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AirCommandTree : public AogTest {
 protected:
  AirCommandTree() { gGame.side = kSideSoviet; }

  AirGroupId AddGroupWith(AirDivId div, std::string_view name, int ready, UnitId at) {
    const AirGroupId group = AddGroupTo(div, name, sovietFighter, at);
    gAirGroups[group].ready = static_cast<std::uint8_t>(ready);
    return group;
  }

  const AircraftId sovietFighter = AddAircraft("Yak-1", kAircraftFighter, kNationSovietUnion);
  const UnitId sovietBase = AddAirfield("Pole", {80, 20}, kSideSoviet);
  const AirDivId longRange = AddAirArmy("Long Range Air Command", {80, 21}, kSideSoviet);
};

TEST_F(AirCommandTree, ALongRangeCorpsTakesOnlyLongRangeDivisions) {
  // The corps' own designation limits its children, just as the long-range command's does. The
  // refused division keeps parent 0, so a failed attempt changes nothing.
  const AirDivId corps = AddAirDiv(u"3 DBAK", kAirDivCorpsLevel, longRange);
  const AirDivId bomberDivision = AddAirDiv(u"1 DBAD", kLowLevel, 0, kSideSoviet);
  const AirDivId fighterDivision = AddAirDiv(u"6 IAD", kLowLevel, 0, kSideSoviet);
  EXPECT_FALSE(TryReattachAirCommand(corps, fighterDivision));
  EXPECT_EQ(Div(fighterDivision).parent, 0);
  EXPECT_TRUE(TryReattachAirCommand(corps, bomberDivision));
  EXPECT_EQ(Div(bomberDivision).parent, corps);
  EXPECT_FALSE(TryReattachAirCommand(longRange, fighterDivision)) << "the long-range command takes rows 4 and 5 only";
  EXPECT_FALSE(TryReattachAirCommand(bomberDivision, corps)) << "a child must rank lower";
  // Only the side to move changes, and the fighter division refused above is now taken.
  gGame.side = kSideAxis;
  EXPECT_TRUE(TryReattachAirCommand(corps, fighterDivision)) << "the designation rules are the Soviets'";
}

TEST_F(AirCommandTree, DetachedCorpsAreReattachedOnlyOnTheSovietSide) {
  const AirDivId corps = AddAirDiv(u"2 IAK", kAirDivCorpsLevel, 0, kSideSoviet);
  Div(longRange).assetPriority = 3;
  // Under its long-range name the command would refuse a fighter corps, and nothing would be left
  // to attach to.
  Div(longRange).SetName(u"16th Air Army");
  ReattachDetachedAirDivs(kSideAxis);
  EXPECT_EQ(Div(corps).parent, 0);
  ReattachDetachedAirDivs(kSideSoviet);
  EXPECT_EQ(Div(corps).parent, longRange) << "the least loaded air army";
  // The corps takes over the priority of its new parent.
  EXPECT_EQ(Div(corps).GetAssetPriority(), 3);
}

TEST_F(AirCommandTree, SmallLowLevelAogsOfOneKindAndParentAreMerged) {
  const AirDivId first = AddAirDiv(u"6 IAD", kLowLevel, longRange);
  const AirDivId second = AddAirDiv(u"7 IAD", kLowLevel, longRange);
  const AirDivId bombers = AddAirDiv(u"1 BAD", kLowLevel, longRange);
  AddGroupWith(first, "1 IAP", 20, sovietBase);
  AddGroupWith(second, "2 IAP", 20, sovietBase);
  AddGroupWith(second, "3 IAP", 20, sovietBase);
  AddGroupWith(bombers, "4 BAP", 20, sovietBase);
  MergeSmallAirDivs(kSideSoviet);
  // The smaller command is emptied into the larger one: 1 + 2 = 3 groups. It stays in the table
  // without groups.
  EXPECT_EQ(Div(first).CountAirGroups(true), 0);
  EXPECT_EQ(Div(second).CountAirGroups(true), 3);
  EXPECT_EQ(Div(bombers).CountAirGroups(true), 1) << "another kind";
}

TEST_F(AirCommandTree, AWeakLowLevelAogTakesGroupsFromItsCommand) {
  const AirDivId division = AddAirDiv(u"6 IAD", kLowLevel, longRange);
  Div(longRange).SetName(u"16th Air Army");  // a command that holds every role, which the long-range command is not
  Div(longRange).assetPriority = 1;
  AddGroupWith(division, "1 IAP", 40, sovietBase);
  for (int i = 0; i < 3; ++i) AddGroupWith(longRange, "IAP", 40, sovietBase);
  // The division scores 1 - 1 + 1 - 3 = -2: weak. Each group given adds one and 40 aircraft.
  TopUpWeakAirDivs(kSideSoviet);
  // One group is enough. It lifts the division from -2 to 1 and leaves the command with two groups
  // of 40, which also score 1.
  EXPECT_EQ(Div(division).CountAirGroups(false), 2);
  EXPECT_EQ(AirDivSizeScore(division), 2 - 1 + 1 - 1) << "80 aircraft; the command, left at the same score, stops";
  EXPECT_EQ(Div(longRange).CountAirGroups(false), 2);
}

TEST_F(AirCommandTree, AnAogThatIsItsOwnParentIsDetached) {
  const AirDivId division = AddAirDiv(u"6 IAD", kLowLevel, 0, kSideSoviet);
  // The field is set directly, because TryReattachAirCommand demands a child of lower rank. A walk
  // up the parents from such an AOG would never reach 0.
  Div(division).parent = division;
  ClearSelfParentedAirDivs();
  EXPECT_EQ(Div(division).parent, 0);
}

TEST_F(AirCommandTree, AGroupStaysInTheCommandItSuitsAndOneThatDoesNotGoesUp) {
  const AirDivId division = AddAirDiv(u"6 IAD", kLowLevel, longRange);
  const AirGroupId member = AddGroupWith(division, "1 IAP", 20, sovietBase);
  const AirGroupId stranger = AddGroupWith(division, "2 IAP", 20, sovietBase);
  // Both groups fly the same fighter in the same division, so the nation alone makes this one a
  // stranger. It moves to the division's parent.
  gAirGroups[stranger].nat = kNationSovietUnion + 1;
  AttachGroupsToTopAirCommands(kSideSoviet);
  EXPECT_EQ(gAirGroups[member].airDivIndex, division);
  EXPECT_EQ(gAirGroups[stranger].airDivIndex, longRange);
}

TEST_F(AirCommandTree, GroupsWithoutAnAogJoinTheNearestAirHq) {
  const AirGroupId group = AddAirGroup("5 IAP", sovietFighter, sovietBase);
  gAirGroups[group].airDivIndex = 0;
  Div(longRange).SetName(u"16th Air Army");
  // The AOG and its HQ unit have separate names, and the search for the nearest air HQ goes by the
  // unit's. Renaming the AOG alone would leave the HQ unfound.
  gUnits[Div(longRange).hq].name = "16th Air Army";
  AttachGroupsToTopAirCommands(kSideSoviet);
  EXPECT_EQ(gAirGroups[group].airDivIndex, longRange);
}

}  // namespace
}  // namespace qv
