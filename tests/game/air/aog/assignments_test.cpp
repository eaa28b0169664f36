/*
 * Checks how air directives share out the groups of the AOGs assigned to them, how assignments are
 * read from a save, and how superiority mileage is spent. Assigning an AOG also covers the AOGs
 * below it. Shares come from stated percentages first, and what is left is split evenly among the
 * automatic ones; the tests read them back for the fighters of the wing.
 */
#include <gmock/gmock.h>

#include "game/air/aog/assignments.h"
#include "game/save/byte_stream.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AogAssignments : public AogTest {
 protected:
  // The fighters' shares in the order first, second, third, asked by directive ID, so a shift of
  // IDs shows up as a shift in the list.
  std::vector<int> Shares() const {
    std::vector<int> shares;
    for (DirectiveId directive : {first, second, third}) shares.push_back(AirGroupParticipation(directive, fighters));
    return shares;
  }

  const UnitId base = AddAirfield("Pskov", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  const AirDivId wing = AddAirDiv(u"JG 54", kLowLevel, fleet);
  const AirGroupId bombers = AddGroupTo(fleet, "Bombers", bomber, base);
  const AirGroupId fighters = AddGroupTo(wing, "Fighters", fighter, base);
  const DirectiveId first = AddDirective(fleet);
  const DirectiveId second = AddDirective(fleet);
  const DirectiveId third = AddDirective(fleet, kDirectiveSuperiority);
};

TEST_F(AogAssignments, AutomaticSharesSplitWhatTheStatedOnesLeave) {
  EXPECT_THAT(Shares(), ElementsAre(100, 100, 100));
  // The wing is covered through its parent, so the first directive takes all and the other two,
  // which have no AOG, drop to 0.
  AssignAirDivToDirective(first, fleet);
  EXPECT_THAT(Shares(), ElementsAre(100, 0, 0));
  AssignAirDivToDirective(second, wing);
  AssignAirDivToDirective(third, wing);
  EXPECT_THAT(Shares(), ElementsAre(33, 33, 33));
  // The stated 50 leaves 50 for the two automatic shares, 25 each.
  SetAirDivParticipation(second, wing, 50);
  EXPECT_THAT(Shares(), ElementsAre(25, 50, 25));
  SetAirDivParticipation(third, wing, 10);
  // Stating 80 leaves 20, less than the 50 and 10 stated before. These give way and the other two
  // get 10 each; the third's 10 is now automatic, with nothing stated.
  SetAirDivParticipation(first, wing, 80);
  EXPECT_THAT(Shares(), ElementsAre(80, 10, 10));
  EXPECT_EQ(AirDivParticipation(third, wing).stated, 0);

  // The later directives move down one ID: the first and second IDs now hold what the second and
  // third had, at 50 each, and the third holds nothing.
  RemoveDirectiveAssignments(first);
  EXPECT_THAT(Shares(), ElementsAre(50, 50, 0));
}

TEST_F(AogAssignments, ADirectiveWithoutAogsDrawsOnThoseThatNoOtherHas) {
  EXPECT_THAT(ListDirectiveAirGroups(second), ElementsAre(bombers, fighters));
  AssignAirDivToDirective(first, wing);
  EXPECT_THAT(ListDirectiveAirGroups(second), ElementsAre(bombers));
  // The fighters are tied to another directive, so the first gets nothing from its wing.
  gAirGroups[fighters].airTask = third;
  EXPECT_THAT(ListDirectiveAirGroups(first), IsEmpty());
}

TEST_F(AogAssignments, TheOldestFormatLoadsWithoutWhatNamesNothing) {
  const AirDivId enemy = AddAirDiv(u"1 IAD", kLowLevel, 0, kSideSoviet);
  ByteWriter out;
  // After the leading 0 come two records, each a directive, a count and that many AOGs. Directive
  // 9 does not exist. Of the four AOGs for the second directive, 77 does not exist, one is the
  // enemy's and one is a repeat, so one remains.
  for (int value : {0, 2, /* a record */ 9, 1, wing, /* another */ second, 4, wing, 77, enemy, wing}) {
    out.Write<std::int32_t>(value);
  }
  ByteReader in(out.Bytes());
  ReadAdAssignments(in);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(gAdAssignments.size(), 3);
  EXPECT_EQ(FindAdAssignment(second).items.size(), 1u);
  EXPECT_THAT(Shares(), ElementsAre(0, 100, 0));
}

TEST_F(AogAssignments, SuperiorityMileageIsCappedAndSpentInsideItsArea) {
  gAirTask[third].areaCentre = {30, 20};
  gAirTask[third].radius = 2;
  AddDirectiveMileage(fighters, third, 50'000);
  CapAllMileage();
  // A reference into the table, so the checks below see each later change.
  const auto& mileage = FindAdAssignment(third).mileage;
  ASSERT_EQ(mileage.at(fighters), 200 * 4 * 45);

  // {33, 20} is 3 hexes from the centre and the radius is 2. The flight to {32, 18} is inside and
  // takes 1000 off the capped 36,000.
  EXPECT_FALSE(UseSuperiorityMileage(fighters, {33, 20}, 1000));
  EXPECT_TRUE(UseSuperiorityMileage(fighters, {32, 18}, 1000));
  EXPECT_EQ(mileage.at(fighters), 35'000);
  gAirGroups[fighters].traveled = 71'001;
  EXPECT_FALSE(UseSuperiorityMileage(fighters, {30, 20}, 40'000));
  EXPECT_THAT(mileage, IsEmpty());
}

TEST_F(AogAssignments, ValidationLogsOwnerlessDirectivesAndClearsBadLinks) {
  gAirTask[second].airHq = 0;
  // One past the last: the three directives have IDs 1 to 3, and the table's size of 4 includes
  // the unused entry 0.
  gAirGroups[bombers].airTask = 4;
  ValidateAirDirectives();
  EXPECT_THAT(TakeLog(LogCategory::Debug),
              ElementsAre(u"Air directive ID 2 air hq is set to null",
                          u"Cleared bad air group Bombers assignment to air directive 4. (gAirTask.size() - 4)"));
  EXPECT_EQ(gAirGroups[bombers].airTask, 0);
}

}  // namespace
}  // namespace qv
