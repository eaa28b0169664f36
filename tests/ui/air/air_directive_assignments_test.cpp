/*
 * Checks which AOGs and groups serve an air directive, and how the assignment panel's trees show
 * them. The tests change assignments through the game functions, then call BuildDirectiveAogTrees,
 * which refills gAdPanelTrees: root for the owner's own AOG, extra for AOGs of another army,
 * slotted for single groups. The trees are a snapshot, so a test has to build them again after a
 * change.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/air/aog/assignments.h"
#include "game/air/directive_groups.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"
#include "ui/air/directives/assignment_panel.h"

namespace qv {
namespace {

class DirectiveAssignments : public AogTest {
 protected:
  // Runs after the members below have been created, so it can hang a corps HQ under the army's HQ
  // and link it with the corps AOG in both directions.
  DirectiveAssignments() {
    gGame.side = kSideAxis;
    const UnitId corpsHq = AddHq("II Fliegerkorps", kSideAxis, {22, 21}, kHqCorps, Div(fleet).hq);
    gUnits[corpsHq].airHq = 1;
    Div(corps).SetHq(corpsHq);
    gUnits[corpsHq].airDivIndex = corps;
  }
  ~DirectiveAssignments() override { gAdPanelTrees = {}; }

  static int Total(const adAogNode_s& node) { return std::accumulate(node.ready.begin(), node.ready.end(), 0); }

  const UnitId west = AddAirfield("West", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 2", {21, 20});
  const AirDivId corps = AddAirDiv(u"II Fliegerkorps", kAirDivCorpsLevel, fleet);
  const AirDivId wing = AddAirDiv(u"KG 3", kLowLevel, corps);
  const AirGroupId first = AddGroupTo(wing, "I./KG 3", bomber, west);
  const AirGroupId second = AddGroupTo(wing, "II./KG 3", bomber, west);
  const AirDivId otherFleet = AddAirArmy("Luftflotte 4", {30, 30});
  const AirDivId otherWing = AddAirDiv(u"KG 55", kLowLevel, otherFleet);
  // Flies from the same base as the two groups of the fleet, so only the chain of command keeps it
  // out of their counts.
  const AirGroupId stranger = AddGroupTo(otherWing, "I./KG 55", bomber, west);
  const DirectiveId directive = AddDirective(fleet, kDirectiveBombCity);
};

TEST_F(DirectiveAssignments, TheTreeStartsAtTheOwnersAogAndCountsTheReadyAircraftBelowIt) {
  BuildDirectiveAogTrees(directive);
  ASSERT_TRUE(gAdPanelTrees.root);
  EXPECT_EQ(gAdPanelTrees.root->aogIndex, fleet);
  ASSERT_EQ(gAdPanelTrees.root->children.size(), 1u);
  EXPECT_EQ(Total(*gAdPanelTrees.root), 8) << "two groups of 4 ready, two levels down";
  EXPECT_EQ(gAdPanelTrees.root->children[0].children[0].groups.size(), 2u);
  EXPECT_TRUE(gAdPanelTrees.extra.empty());
}

TEST_F(DirectiveAssignments, AnHqWithoutAnAogDrawsOnTheAogOfItsHigherHq) {
  const UnitId ground = AddHq("Staff", kSideAxis, {23, 23}, kHqCorps, Div(fleet).hq);
  gAirTask[directive].airHq = ground;
  BuildDirectiveAogTrees(directive);
  ASSERT_TRUE(gAdPanelTrees.root);
  EXPECT_EQ(gAdPanelTrees.root->aogIndex, fleet);

  // This HQ has no higher HQ, so the search upward ends without an AOG and root is left empty,
  // although the build before had filled it.
  gAirTask[directive].airHq = AddHq("Alone", kSideAxis, {24, 24});
  BuildDirectiveAogTrees(directive);
  EXPECT_FALSE(gAdPanelTrees.root) << "no AOG anywhere up the chain";
}

// A corps AOG has an HQ of its own but serves under the army above it; only an AOG of another army is out of place.
TEST_F(DirectiveAssignments, OnlyAnAogOfAnotherArmyIsABadAssignment) {
  AssignAirDivToDirective(directive, corps);
  AssignAirDivToDirective(directive, otherWing);
  BuildDirectiveAogTrees(directive);
  EXPECT_TRUE(ServesUnderOwnerHq(corps, directive));
  // The wing was not assigned itself; what counts is that it sits below the corps, which sits
  // below the owner's army.
  EXPECT_TRUE(ServesUnderOwnerHq(wing, directive));
  EXPECT_FALSE(ServesUnderOwnerHq(otherWing, directive));
  ASSERT_EQ(gAdPanelTrees.extra.size(), 1u);
  EXPECT_EQ(gAdPanelTrees.extra[0].aogIndex, otherWing);
}

// Its sub-AOGs come with it into the record, and are listed in its tree only, whichever was assigned first.
TEST_F(DirectiveAssignments, AnotherArmysAogIsOneExtraTreeWithItsSubAogs) {
  for (const bool wingFirst : {false, true}) {
    // Empties the record of the first pass. In the second the wing is already there on its own
    // when its army is added, and must not remain as a second extra tree.
    ClearDirectiveAogAssignments(directive);
    if (wingFirst) AssignAirDivToDirective(directive, otherWing);
    AssignAirDivToDirective(directive, otherFleet);
    BuildDirectiveAogTrees(directive);
    ASSERT_EQ(gAdPanelTrees.extra.size(), 1u) << "wing first: " << wingFirst;
    EXPECT_EQ(gAdPanelTrees.extra[0].aogIndex, otherFleet);
    ASSERT_EQ(gAdPanelTrees.extra[0].children.size(), 1u);
    EXPECT_EQ(gAdPanelTrees.extra[0].children[0].aogIndex, otherWing);
  }
}

TEST_F(DirectiveAssignments, AssigningAnAogEmptiesTheSlotsAndUnassigningTakesItsWholeTree) {
  AssignGroupToAirDirective(directive, first, false);
  ASSERT_EQ(gAirGroups[first].airTask, directive);

  ToggleAirDivDirectiveAssignment(directive, corps);
  // Slotted groups and assigned AOGs exclude each other, so the group's link to the directive and
  // the record's slot both have to go.
  EXPECT_EQ(gAirGroups[first].airTask, 0);
  EXPECT_EQ(gAirTask[directive].CountGroups(), 0);
  EXPECT_EQ(DirectiveAogItems(directive).size(), 2u) << "the corps and its wing";

  ToggleAirDivDirectiveAssignment(directive, corps);
  EXPECT_TRUE(DirectiveAogItems(directive).empty());
}

TEST_F(DirectiveAssignments, SlottingAGroupClearsTheAogsAndItsButtonTakesItOutAgain) {
  AssignAirDivToDirective(directive, corps);
  ToggleDirectiveGroupSlot(directive, second);
  // The same exclusion the other way round: slotting one group of the corps removes the corps and
  // its wing from the record.
  EXPECT_TRUE(DirectiveAogItems(directive).empty());
  EXPECT_EQ(gAirGroups[second].airTask, directive);
  BuildDirectiveAogTrees(directive);
  ASSERT_EQ(gAdPanelTrees.slotted.size(), 1u);
  EXPECT_EQ(gAdPanelTrees.slotted[0].group, second);

  ToggleDirectiveGroupSlot(directive, second);
  EXPECT_EQ(gAirGroups[second].airTask, 0);
  EXPECT_EQ(gAirTask[directive].CountGroups(), 0);
}

}  // namespace
}  // namespace qv
