/*
 * Checks that the AOG tree stays consistent while it is saved, loaded, renumbered, rearranged and
 * stripped of its HQs. AOGs, groups, HQs and directives refer to one another by index, so an edit
 * to one store has to correct the numbers held in the others; 0 stands for no AOG. Tests change
 * the tree through the store or the membership functions and then compare the ends of the links.
 * After a load, RebuildTree comes before Refresh, because member lists and bounds are gathered
 * along the tree.
 */
#include <gmock/gmock.h>

#include "game/air/aog/assignments.h"
#include "game/air/aog/membership.h"
#include "game/air/aog/selection.h"
#include "game/data/clear.h"
#include "game/data/renumber.h"
#include "game/data/save_version.h"
#include "game/save/byte_stream.h"
#include "game/save/container.h"
#include "game/text/names.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An air fleet over a corps over a wing, and a second fleet, each with one group of its own.
class AogStore : public AogTest {
 protected:
  const UnitId west = AddAirfield("West", {20, 20});
  const UnitId east = AddAirfield("East", {40, 30});
  // Members are made in this order, so a parent exists before its child names it, and wing and
  // otherFleet have higher numbers than corps; the deletion and insertion tests rely on that.
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId corps = AddAirDiv(u"I Fliegerkorps", kAirDivCorpsLevel, fleet);
  const AirDivId wing = AddAirDiv(u"JG 54", kLowLevel, corps);
  const AirDivId otherFleet = AddAirArmy("Luftflotte 2", {41, 30});
  const AirGroupId fleetGroup = AddGroupTo(fleet, "Fleet", bomber, west);
  const AirGroupId corpsGroup = AddGroupTo(corps, "Corps", bomber, east);
  const AirGroupId wingGroup = AddGroupTo(wing, "Wing", fighter, west);
  const AirGroupId otherGroup = AddGroupTo(otherFleet, "Other", fighter, east);
};

airDiv_c ReadForm(std::span<const std::uint8_t> bytes, bool expectOk = true) {
  ByteReader in(bytes);
  airDiv_c div;
  div.Deserialize(in);
  EXPECT_EQ(in.Ok(), expectOk);
  return div;
}

TEST_F(AogStore, SaveAndReloadKeepsTreeMembersSettingsAndShares) {
  const UnitId army = AddHq("16th Army", kSideAxis, {25, 20}, kHqArmy);
  const UnitId fleetHq = Div(fleet).hq;
  // Follow HQ, stance and asset priority are set above the wing but checked on the wing, so the
  // test also shows that they pass down the tree.
  Div(fleet).SetFollowHq(army);
  Div(fleet).SetStance(kStanceRetreat);
  Div(corps).SetAssetPriority(3);
  Div(otherFleet).SetNavalPort(2);
  Div(wing).allowedProfiles = {1, 7};
  Div(wing).renames = {{u"JG 7", 90}};
  Div(wing).withTurn = {60, 70};
  Div(wing).withDest = {kBoxNorway, kBoxMap};
  Div(wing).arrived = true;
  gAirGroups[wingGroup].transferTo = east;
  const DirectiveId attack = AddDirective(fleet);
  const DirectiveId cover = AddDirective(fleet);
  AssignAirDivToDirective(attack, corps);
  AssignAirDivToDirective(cover, wing);
  // The wing serves attack through its corps and cover by itself. With 30 percent stated for
  // cover, 70 remain for attack, while the corps stays at 100.
  SetAirDivParticipation(cover, wing, 30);
  AddDirectiveMileage(wingGroup, cover, 450);

  const auto saved = WriteGameContainer();
  ClearGameData();
  ASSERT_TRUE(ReadGameContainer(saved));
  gAirDivs.RebuildTree();
  gAirDivs.Refresh();

  ASSERT_EQ(gAirDivs.Count(), 5);
  EXPECT_THAT(Div(fleet).ListAirGroups(), ElementsAre(fleetGroup, corpsGroup, wingGroup));
  EXPECT_THAT(Div(corps).children, ElementsAre(wing));
  // The bases lie at 20,20 and 40,30; the box reaches one hex further on each side.
  EXPECT_EQ(Div(fleet).hexBounds, (HexBox{19, 19, 41, 31}));
  EXPECT_EQ(GetAirGroupHq(wingGroup), fleetHq);
  EXPECT_EQ(Div(otherFleet).navalPort, 2);
  const airDiv_c& loaded = Div(wing);
  EXPECT_EQ(loaded.name, u"JG 54");
  EXPECT_EQ(loaded.followHq, army);
  EXPECT_EQ(loaded.stance, kStanceRetreat);
  EXPECT_EQ(loaded.GetAssetPriority(), 3);
  EXPECT_THAT(loaded.allowedProfiles, ElementsAre(1, 7));
  EXPECT_THAT(loaded.renames, ElementsAre(airDivRename_s{u"JG 7", 90}));
  EXPECT_THAT(loaded.withTurn, ElementsAre(60, 70, 0, 0, 0));
  EXPECT_EQ(loaded.withDest[0], kBoxNorway);
  EXPECT_TRUE(loaded.arrived);
  EXPECT_TRUE(loaded.transferPlan.active);
  EXPECT_EQ(loaded.flagImage, 0);
  EXPECT_EQ(AirDivParticipation(attack, wing).effective, 70);
  EXPECT_EQ(AirDivParticipation(cover, wing).stated, 30);
  EXPECT_EQ(AirDivParticipation(attack, corps).effective, 100);
  EXPECT_EQ(FindAdAssignment(cover).mileage[wingGroup], 450);
}

TEST_F(AogStore, SaveFormHasItsSizeAndReadsOlderAndDamagedForms) {
  airDiv_c div;
  ByteWriter blank;
  div.Serialize(blank);
  EXPECT_EQ(blank.Size(), 80u);

  div.name = u"KG";
  // All five numbers are written, at 4 bytes each, and the reader does the filtering: 9999 and -1
  // are out of range and the second 5 is a duplicate, which leaves 5 and 6.
  div.groups = {5, 9999, 5, -1, 6};
  div.renames = {{u"SKG", 9}};
  div.assetPriority = 2;
  div.followHq = 70'000;
  ByteWriter out;
  div.Serialize(out);
  // The name takes 2 bytes a letter, 4 in all; five groups take 20 and the one rename 14.
  EXPECT_EQ(out.Size(), 80u + 4 + 20 + 14);
  std::vector bytes(out.Bytes().begin(), out.Bytes().end());
  EXPECT_THAT(ReadForm(bytes).groups, ElementsAre(5, 6));
  EXPECT_EQ(ReadForm(bytes).followHq, 0);
  ReadForm(std::span(bytes).first(bytes.size() - 5), /*expectOk=*/false);

  // The first byte is the version of the form. The bytes after it stay the same, so the
  // differences come from what the reader expects of a version: 2 has renames but no asset
  // priority, 1 has a name but no renames, and 0 has not even a name.
  bytes[0] = 2;
  EXPECT_EQ(ReadForm(bytes).renames.size(), 1u);
  EXPECT_EQ(ReadForm(bytes).assetPriority, 0);
  bytes[0] = 1;
  EXPECT_EQ(ReadForm(bytes).name, u"KG");
  EXPECT_THAT(ReadForm(bytes).renames, IsEmpty());
  bytes[0] = 0;
  EXPECT_TRUE(ReadForm(bytes).IsUnnamed());
}

TEST_F(AogStore, DeletingLeavesEveryGroupInTheRightAog) {
  const UnitId otherHq = Div(otherFleet).hq;
  const DirectiveId own = AddDirective(fleet);
  const DirectiveId other = AddDirective(otherFleet);
  AssignAirDivToDirective(own, fleet);
  AssignAirDivToDirective(other, otherFleet);
  // Selected one after the other, so that deleting the second has to bring back the first under
  // its new number.
  SelectAirDiv(otherFleet);
  SelectAirDiv(corps);

  gAirDivs.Delete(corps);

  const AirDivId newWing = gAirDivs.FindByName(u"JG 54");
  const AirDivId newOther = gAirDivs.FindByName(u"Luftflotte 2");
  ASSERT_EQ(newWing, wing - 1);
  EXPECT_EQ(gAirGroups[corpsGroup].airDivIndex, 0);
  for (const auto& [group, div] : {std::pair{fleetGroup, fleet}, {wingGroup, newWing}, {otherGroup, newOther}}) {
    EXPECT_EQ(gAirGroups[group].airDivIndex, div);
    EXPECT_THAT(Div(div).ListAirGroups(), ElementsAre(group));
    EXPECT_EQ(Div(div).parent, 0);
  }
  EXPECT_EQ(gUnits[otherHq].airDivIndex, newOther);
  EXPECT_THAT(ListDirectiveAirGroups(own), ElementsAre(fleetGroup));
  EXPECT_TRUE(IsAirDivAssignedToDirective(newOther, other));
  EXPECT_EQ(CurrentAirDiv(), newOther);
  EXPECT_THAT(gAirDivs.ListDetachedAirDivs(), ElementsAre(newWing));
}

TEST_F(AogStore, InsertingAndResettingSlotsKeepsTheOtherReferences) {
  const DirectiveId directive = AddDirective(fleet);
  AssignAirDivToDirective(directive, corps);
  // The blank slot takes the old number of corps, and corps, wing and otherFleet move up by one.
  gAirDivs.InsertSlot(corps);
  EXPECT_TRUE(Div(corps).IsUnnamed());
  EXPECT_EQ(Div(wing + 1).parent, corps + 1);
  EXPECT_EQ(gAirGroups[wingGroup].airDivIndex, wing + 1);
  EXPECT_THAT(ListDirectiveAirGroups(directive), ElementsAre(corpsGroup, wingGroup));

  gAirDivs.ResetSlot(wing + 1);
  EXPECT_EQ(gAirGroups[wingGroup].airDivIndex, 0);
  EXPECT_THAT(Div(corps + 1).children, IsEmpty());
  EXPECT_THAT(ListDirectiveAirGroups(directive), ElementsAre(corpsGroup));

  ASSERT_TRUE(DeleteRecordRenumber(RecordKind::AirGroup, corpsGroup));
  EXPECT_THAT(Div(corps + 1).groups, IsEmpty());
  EXPECT_THAT(Div(otherFleet + 1).groups, ElementsAre(otherGroup - 1));
}

TEST_F(AogStore, ParentLoopsAreCutAndCannotBeMade) {
  // Refused, since wing already stands below fleet.
  Div(fleet).SetParent(wing);
  EXPECT_EQ(Div(fleet).parent, 0);

  // Written past SetParent to make a real loop: corps and wing are now each other's parent.
  // TopAncestor has to end with 0 instead of circling, and the rebuild cuts the loop at corps, so
  // that wing and its group stay below it.
  Div(corps).parent = wing;
  EXPECT_EQ(Div(wing).TopAncestor(), 0);
  gAirDivs.RebuildTree();
  EXPECT_EQ(Div(corps).parent, 0);
  EXPECT_EQ(Div(corps).CountAirGroups(/*subtree=*/true), 2);
}

TEST_F(AogStore, OldSavesGetTheirTreeFromTheHqs) {
  Div(wing).hqLink = Div(otherFleet).hq;
  // With a save of this version the parents come from hqLink, and the ones already in the records
  // are not kept.
  gSaveVersion = 1121;
  gAirDivs.RebuildTree();
  EXPECT_EQ(Div(corps).parent, 0);
  EXPECT_THAT(Div(otherFleet).children, ElementsAre(wing));
}

TEST_F(AogStore, OnlyAMoveToAnotherTreeEndsAssignments) {
  const DirectiveId directive = AddDirective(fleet);
  AssignAirDivToDirective(directive, wing);
  RemoveAirGroupFromAirDiv(corpsGroup);
  // The new parent is the first argument. The move leaves corps with neither groups nor children,
  // so it drops out of the fleet, while wing stays in the same tree and keeps its assignment.
  TryReparentAirDiv(fleet, wing);
  EXPECT_THAT(Div(fleet).children, ElementsAre(wing));
  EXPECT_TRUE(IsAirDivAssignedToDirective(wing, directive));

  TryReparentAirDiv(wing, otherFleet);
  EXPECT_EQ(Div(otherFleet).parent, 0);
  TryReparentAirDiv(otherFleet, wing);
  EXPECT_FALSE(IsAirDivAssignedToDirective(wing, directive));
  EXPECT_EQ(gAirGroups[wingGroup].airHQ, Div(otherFleet).hq);
}

TEST_F(AogStore, AnEmptiedAogDetachesAndRejoinsWithItsNextGroup) {
  SelectAirDiv(wing);
  RemoveAirGroupFromAirDiv(wingGroup);
  EXPECT_EQ(Div(wing).parent, 0);
  EXPECT_EQ(CurrentAirDiv(), 0);

  gAirDivs.AssignAirGroup(otherGroup, wing, /*dropEmptied=*/true);
  EXPECT_EQ(Div(wing).parent, otherFleet);
  EXPECT_THAT(Div(otherFleet).groups, IsEmpty());
}

TEST_F(AogStore, AGroupLeavesItsBoxOnlyForAnAogWithABase) {
  gAirGroups[wingGroup].airType = AddAircraft("Jabo", kAircraftFighterBomber);
  SendAirGroupToReserve(wingGroup);
  const airGroup_s& group = gAirGroups[wingGroup];
  EXPECT_EQ(group.theaterBox, kBoxAxisReserve);
  EXPECT_EQ(group.transferToBox, kBoxAxisReserve + 1);
  EXPECT_EQ(group.mission, kAirMissionFighter);
  EXPECT_EQ(group.base + group.airHQ + group.airDivIndex, 0);

  // Its one group has gone to the reserve, so wing has no base to offer; corps has east.
  SetAirGroupAirDiv(wingGroup, wing);
  EXPECT_EQ(group.theaterBox, kBoxAxisReserve);
  SetAirGroupAirDiv(wingGroup, corps);
  EXPECT_EQ(group.theaterBox, kBoxMap);
  EXPECT_EQ(group.base, east);
  EXPECT_THAT(Div(corps).groups, ElementsAre(corpsGroup, wingGroup));
}

TEST_F(AogStore, ARetiredAirHqHandsEverythingToItsHeirOrTheReserve) {
  const UnitId firstHq = Div(fleet).hq;
  const UnitId heirHq = Div(otherFleet).hq;
  SetUnitHq(west, firstHq);
  gAirDivs.RetireAirHq(firstHq);
  const AirDivId heir = gUnits[heirHq].airDivIndex;
  EXPECT_THAT(Div(heir).ListAirGroups(), ElementsAre(otherGroup, fleetGroup, corpsGroup, wingGroup));
  EXPECT_EQ(gAirGroups[fleetGroup].airDivIndex, heir);
  EXPECT_EQ(gAirGroups[wingGroup].airHQ, heirHq);
  EXPECT_EQ(gUnits[west].hhq, heirHq);

  gAirDivs.RetireAirHq(heirHq);
  EXPECT_EQ(gAirGroups[wingGroup].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gUnits[west].theaterBox, kBoxAxisReserve);
  EXPECT_EQ(gAirDivs.ListDetachedAirDivs().size(), 2u);
}

TEST_F(AogStore, ArmyLevelAogsFindTheirHqByName) {
  const UnitId hq = AddHq("Luftflotte 4", kSideAxis, {30, 30}, kHqArmy);
  const AirDivId lower = AddAirDiv(FormatUnitName(hq), kAirDivCorpsLevel);
  const AirDivId named = AddAirDiv(FormatUnitName(hq), kAirDivArmyLevel);
  gAirDivs.LinkHqByName(hq);
  EXPECT_EQ(Div(lower).hq, 0);
  EXPECT_EQ(Div(named).hq, hq);
  EXPECT_EQ(gUnits[hq].airDivIndex, named);
}

TEST_F(AogStore, CommandPointsLimitWhatAnAogAccepts) {
  for (int i = 0; i < 4; ++i) AddGroupTo(wing, "More", fighter, west);
  gAirGroups[wingGroup].type = kAirSizeSquadron;
  // Four groups at 9 and a squadron at 3 make 39; another full group would make 48, past the limit
  // of 45, but a flight still fits.
  EXPECT_EQ(Div(wing).CommandPointsUsed(), 39);
  EXPECT_FALSE(Div(wing).CanAcceptAirGroup(otherGroup));
  gAirGroups[otherGroup].type = kAirSizeFlight;
  EXPECT_TRUE(Div(wing).CanAcceptAirGroup(otherGroup));
  Div(wing).allowedProfiles = {2};
  EXPECT_FALSE(Div(wing).CanAcceptAirGroup(otherGroup));
}

TEST_F(AogStore, SettingsPassDownAndReadBackSharedOrMixed) {
  Div(fleet).SetMission(kDutyNightOnly);
  Div(fleet).SetReplaceMode(kReplacePriority);
  EXPECT_EQ(Div(fleet).GetMission(), kDutyNightOnly);
  EXPECT_EQ(Div(fleet).GetReplaceMode(), kReplacePriority);
  Div(wing).SetMission(kDutyRest);
  Div(wing).SetReplaceMode(kReplaceNone);
  Div(wing).SetUpgradeMode(1);
  // Once the tree disagrees, the getters give a value for mixed: 4 for replacement and 2 for
  // upgrades.
  EXPECT_EQ(Div(fleet).GetMission(), kDutyMixed);
  EXPECT_EQ(Div(fleet).GetReplaceMode(), 4);
  EXPECT_EQ(Div(fleet).GetUpgradeMode(), 2);

  const UnitId far = AddHq("Far", kSideAxis, {55, 25}, kHqArmy);
  const UnitId near = AddHq("Near", kSideAxis, {33, 25}, kHqArmy);
  // Nearest of the three to the middle of the fleet's bases, 30,25, but its level keeps it off the
  // list; Near is 3 hexes from there.
  AddHq("Too low", kSideAxis, {30, 25}, kHqCorps);
  gAirDivs.Refresh();
  const auto candidates = Div(fleet).FollowHqCandidates(/*sorted=*/true);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].hq, near);
  EXPECT_EQ(candidates[0].distance, 3);

  Div(fleet).SetFollowHq(far);
  // A naval port takes the place of the HQ to follow; setting it to 0 brings the HQ back.
  Div(wing).SetNavalPort(1);
  EXPECT_EQ(Div(wing).followHq, 0);
  Div(wing).SetNavalPort(0);
  EXPECT_EQ(Div(wing).followHq, far);
}

TEST_F(AogStore, BasesTakeTheHighestPriorityOfTheirGroupsHqs) {
  gUnits[Div(fleet).hq].priority = 1;
  gUnits[Div(otherFleet).hq].priority = 3;
  RefreshAirBaseSupplyPriority(kSideAxis);
  EXPECT_EQ(gUnits[west].priority, 1);
  // One group here answers to the first HQ with 1 and one to the second with 3; the higher counts.
  EXPECT_EQ(gUnits[east].priority, 3);
  // A planned arrival counts as well.
  gAirGroups[otherGroup].transferTo = west;
  EXPECT_EQ(AirBaseSupplyPriority(west), 3);
}

TEST_F(AogStore, AuthorisedSizeComesFromTheLastRowThatHasBegun) {
  airType_s& profile = gAirTypes[gAircraft[fighter].airProfile];
  profile.toeYear = {0, 0, 1942, 0, 0, 1943};
  profile.toeMonth = {0, 1, 6, 0, 0, 1};
  profile.toeSize[2][kAirSizeGroup] = 30;
  profile.toeSize[5][kAirSizeGroup] = 20;
  EXPECT_EQ(GetAirGroupToeSize(wingGroup), 40);
  profile.toeYear[1] = 1945;
  EXPECT_EQ(GetAirGroupToeSize(wingGroup), 30);
  SetDate(1943, 1, 1);
  EXPECT_EQ(GetAirGroupToeSize(wingGroup), 20);
  EXPECT_TRUE(IsAirGroupDepleted(wingGroup));
  gAirGroups[wingGroup].damaged = 1;
  EXPECT_FALSE(IsAirGroupDepleted(wingGroup));
}

}  // namespace
}  // namespace qv
