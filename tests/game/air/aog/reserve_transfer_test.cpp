/*
 * Drives the reserve transfer panel against a small Axis world: one airfield, an army-level AOG
 * and a lower AOG that has no parent yet. Entries reach the panel through RebuildEntries or are
 * pushed by hand and ticked with ToggleEntry; the distributing, fitting, listing or transferring
 * call then works on those ticks. Results are read back from the panel and from the global group
 * and AOG records. The target AOG has to be set before the entries are rebuilt, because its level
 * and command points decide what is ticked.
 */
#include "game/air/aog/reserve_transfer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/air_group.h"
#include "game/data/box_ids.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/theatre/theater_box.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class ReserveTransfer : public AogTest {
 protected:
  // The members below are initialised before this body runs, so field and fleet exist by the time
  // the panel is pointed at them.
  ReserveTransfer() {
    gGame.side = kSideAxis;
    gTheaterBoxes.resize(kBoxSlots);
    gTheaterBoxes[kBoxAxisReserve].active = true;
    panel.targetBase = field;
    panel.targetHq = Div(fleet).hq;
  }
  // This switch is a global rather than part of the panel, so a test that turns it on would
  // otherwise change the tests after it.
  ~ReserveTransfer() override { gMultipleAirBases = false; }

  // A group of 40 authorised planes waiting in the Axis reserve.
  AirGroupId AddReserveGroup(int exp, int ready = 30) {
    const AirGroupId group = AddAirGroup("Reserve", bomber, 0, ready);
    gAirGroups[group].theaterBox = kBoxAxisReserve;
    gAirGroups[group].exp = static_cast<std::uint8_t>(exp);
    return group;
  }

  std::vector<AirGroupId> Selected() const {
    std::vector<AirGroupId> groups;
    for (const reserveEntry_s& entry : panel.entries) {
      if (entry.selected) groups.push_back(entry.group);
    }
    return groups;
  }

  const UnitId field = AddAirfield("Field", {20, 20});
  const AirDivId fleet = AddAirArmy("Luftflotte 1", {21, 20});
  // It has no parent, which lets the transfer test see it placed under fleet.
  const AirDivId wing = AddAirDiv(u"KG 1", kLowLevel);
  ReserveTransfer_c panel;
};

TEST_F(ReserveTransfer, ALowerAogIsFilledWithTheBestCrewsUntilItsCommandPointsRunOut) {
  std::vector<AirGroupId> byExperience;
  // Seven groups are made from 70 down to 10, so the order of creation is also the order in which
  // they should be picked.
  for (int exp = 70; exp >= 10; exp -= 10) byExperience.push_back(AddReserveGroup(exp));
  AddReserveGroup(99, 5);  // depleted: 5 of 40 is below a quarter
  panel.targetAog = wing;

  panel.RebuildEntries();

  // 9 command points a group and 45 for the AOG: the five best fit.
  EXPECT_EQ(Selected(), std::vector(byExperience.begin(), byExperience.begin() + 5));
  // The depleted group is listed and counted with the other seven, yet its experience of 99 does
  // not get it ticked.
  EXPECT_EQ(panel.entries.size(), 8u);
  EXPECT_EQ(panel.depletedCount, 1);
  EXPECT_EQ(panel.planeTypes[kAircraftLevelBomber].count, 8);

  panel.targetAog = fleet;
  panel.RebuildEntries();
  EXPECT_TRUE(Selected().empty()) << "nothing is ticked for an army-level AOG";
}

TEST_F(ReserveTransfer, WithMultipleBasesOnlyCommandPointsBoundThePreselection) {
  gCities[gUnits[field].atCity].abSize = 1;  // 100 aircraft; more than 300 % is refused
  const AirDivId other = AddAirDiv(u"KG 9", kLowLevel, fleet);
  // These groups belong to another AOG, so they load the base with 200 aircraft without using up
  // command points of wing.
  for (int i = 0; i < 5; ++i) AddGroupTo(other, "On map", bomber, field);  // 200 %
  for (int i = 0; i < 8; ++i) AddReserveGroup(50);
  panel.targetAog = wing;

  panel.RebuildEntries();
  EXPECT_EQ(Selected().size(), 2u) << "a third group of 40 would fill the base to 320 %";

  gMultipleAirBases = true;
  panel.RebuildEntries();
  EXPECT_EQ(Selected().size(), 5u) << "the overflow goes to other bases: 45 command points take five";
}

TEST_F(ReserveTransfer, WithMultipleBasesTheOverflowGoesToTheNearestBaseWithRoom) {
  gCities[gUnits[field].atCity].abSize = 1;  // 100 aircraft
  AddAirfield("Far", {20, 25});
  // Created after the far one, so the order of creation cannot explain why it is chosen.
  const UnitId near = AddAirfield("Near", {22, 20});
  panel.targetAog = fleet;
  for (int i = 0; i < 3; ++i) panel.entries.push_back({AddReserveGroup(50)});
  // The loop runs over a copy, so it stays valid whatever ToggleEntry does to panel.entries.
  for (const reserveEntry_s& entry : std::vector(panel.entries)) ASSERT_TRUE(panel.ToggleEntry(entry.group, true));

  panel.DistributeToAirBases(true);
  EXPECT_EQ(panel.entries[0].base, field);
  // Two groups make 80 of the 100 aircraft; the third would make 120 and has to go elsewhere.
  EXPECT_EQ(panel.entries[1].base, field);
  EXPECT_EQ(panel.entries[2].base, near) << "two hexes away, before the one five hexes away";
  EXPECT_EQ(panel.extraBases, std::vector<UnitId>{near});

  panel.DistributeToAirBases(false);
  EXPECT_EQ(panel.entries[2].base, field);
  EXPECT_TRUE(panel.extraBases.empty());
}

TEST_F(ReserveTransfer, AFullBaseWithNoOtherInReachKeepsTheOverflow) {
  const AirDivId other = AddAirDiv(u"KG 9", kLowLevel, fleet);
  for (int i = 0; i < 20; ++i) AddGroupTo(other, "On map", bomber, field);  // no more room at all
  panel.targetAog = fleet;
  for (int i = 0; i < 2; ++i) panel.entries.push_back({AddReserveGroup(50)});
  for (const reserveEntry_s& entry : std::vector(panel.entries)) ASSERT_TRUE(panel.ToggleEntry(entry.group, true));

  panel.DistributeToAirBases(true);
  EXPECT_EQ(panel.entries[0].base, field);
  EXPECT_EQ(panel.entries[1].base, field);
  EXPECT_TRUE(panel.extraBases.empty());
}

TEST_F(ReserveTransfer, UntickingMultipleBasesUnticksFromTheBottomUntilTheRestFits) {
  gCities[gUnits[field].atCity].abSize = 1;  // 100 aircraft; more than 300 % is refused
  panel.targetAog = fleet;
  for (int i = 0; i < 9; ++i) panel.entries.push_back({AddReserveGroup(50)});
  for (const reserveEntry_s& entry : std::vector(panel.entries)) ASSERT_TRUE(panel.ToggleEntry(entry.group, true));

  // Nine groups are 360 %; dropping the last leaves 320 %, dropping the next leaves 280 %, which
  // is within the limit.
  panel.FitToTargetBase();

  // Seven groups of 40 are 280 %, eight are 320 %.
  EXPECT_EQ(panel.SelectedCount(), 7);
  EXPECT_FALSE(panel.entries[7].selected);
  EXPECT_FALSE(panel.entries[8].selected);
  EXPECT_EQ(panel.entries[8].base, 0);
}

TEST_F(ReserveTransfer, AnAogThatTheSelectionWouldFillExactlyIsNoCandidate) {
  const AirDivId full = AddAirDiv(u"KG 2", kLowLevel, fleet);
  for (int i = 0; i < 4; ++i) AddGroupTo(full, "On map", bomber, field);  // 36 of 45
  const AirDivId roomy = AddAirDiv(u"KG 3", kLowLevel, fleet);
  panel.targetAog = fleet;
  panel.entries.push_back({AddReserveGroup(50)});
  ASSERT_TRUE(panel.ToggleEntry(panel.entries[0].group, false));

  std::vector<AirDivId> listed;
  for (const TransferAirDivCandidate& candidate : panel.ListAirDivCandidates(false)) listed.push_back(candidate.div);

  // Reaching 45 exactly is enough to be left out here, although the preselection may fill an AOG
  // to exactly 45.
  EXPECT_EQ(std::ranges::count(listed, full), 0) << "36 + 9 is its limit of 45";
  EXPECT_EQ(std::ranges::count(listed, roomy), 1);
  EXPECT_EQ(std::ranges::count(listed, wing), 1);
}

TEST_F(ReserveTransfer, TransferPlacesTheGroupsAndPutsAnOrphanedAogUnderTheHqsAog) {
  const AirGroupId first = AddReserveGroup(60);
  const AirGroupId second = AddReserveGroup(50);
  panel.targetAog = wing;
  panel.entries = {{first}, {second}};
  ASSERT_TRUE(panel.ToggleEntry(first, false));
  ASSERT_TRUE(panel.ToggleEntry(second, false));

  frontend.answers = {false};
  EXPECT_FALSE(panel.TransferFromReserveBox());
  EXPECT_EQ(gAirGroups[first].theaterBox, kBoxAxisReserve) << "a no leaves the reserve as it was";
  EXPECT_EQ(gAirGroups[first].base, 0);

  frontend.answers = {true, true};
  EXPECT_TRUE(panel.TransferFromReserveBox());
  for (AirGroupId group : {first, second}) {
    EXPECT_EQ(gAirGroups[group].theaterBox, 0);
    EXPECT_EQ(gAirGroups[group].base, field);
    EXPECT_EQ(gAirGroups[group].airDivIndex, wing);
  }
  EXPECT_EQ(Div(wing).parent, fleet);
}

// The code is a set of bits: 1 | 4 | 8 gives three lines, while 16 adds none and leaves just the
// heading and the question.
TEST(FailedResupplyText, NamesEachShortageOfTheCodeInItsOrder) {
  EXPECT_EQ(FailedResupplyText(1 | 4 | 8),
            u"Failed to resupply air base:~Low Fuel~Low Supply~Low Air Support~Continue air transfer?");
  EXPECT_EQ(FailedResupplyText(16), u"Failed to resupply air base:~Continue air transfer?") << "range is not a stock";
}

}  // namespace
}  // namespace qv
