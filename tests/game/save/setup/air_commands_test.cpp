/*
 * Checks how air HQs, AOGs, air groups and directives are brought into line after loading, and how
 * standard doctrines are handed out. The fixture's helpers build a small chain of HQs with AOGs
 * and groups, in places wrongly linked on purpose. ReconcileAirCommands then repairs the links in
 * the global tables, using names, levels and the chain of higher HQs, and reports its group
 * assignments in the log. gSaveVersion and the editor flag decide whether the older matching by
 * name is run.
 */
#include "game/save/setup/air_commands.h"

#include "engine/scoped_value.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/air/doctrine.h"
#include "game/data/save_version.h"
#include "game/log/game_log.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AirCommands : public GameTest {
 protected:
  AirCommands() {
    AddLand({100, 100}, {110, 110}, kSideAxis);
    // Entry 0 is a placeholder, so the first AOG added gets index 1 and 0 can mean none.
    gAirDivs.divs.resize(1);
    gSaveVersion = 1134;
  }

  static UnitId AddAirHq(std::string_view name, int level, UnitId higher = 0, Side side = kSideAxis) {
    const UnitId hq = AddHq(name, side, {105, 105}, level, higher);
    gUnits[hq].airHq = 1;
    return hq;
  }

  static AirDivId AddAog(std::u16string_view name, int level, UnitId hq = 0) {
    airDiv_c& aog = gAirDivs.divs.emplace_back();
    aog.name = name;
    aog.level = level;
    aog.player = kSideAxis;
    aog.nat = kNationGermany;
    // hq and hqLink start out equal, as a link that nothing has corrected yet.
    aog.hq = aog.hqLink = hq;
    return gAirDivs.Count() - 1;
  }

  static AirGroupId AddGroupUnder(UnitId hq) {
    const UnitId base = AddAirBase(AddCity("Field", {102, 102}, kSideAxis));
    const AirGroupId group = AddAirGroup("I/JG 1", AddAircraft("Fighter"), base);
    gAirGroups[group].airHQ = hq;
    return group;
  }
};

TEST_F(AirCommands, StrayGroupAndCorpsDirectiveGoToTheAirArmy) {
  const UnitId army = AddAirHq("Luftflotte 1", kHqArmy);
  const UnitId corps = AddAirHq("I Fliegerkorps", kHqCorps, army);
  const AirDivId corpsAog = AddAog(u"I Fliegerkorps", kAirDivCorpsLevel);
  const AirDivId armyAog = AddAog(u"Luftflotte 1", kAirDivArmyLevel);
  // Wrong on purpose: the army HQ points at the corps AOG, and the reconciling has to find the one
  // that bears its own name.
  gUnits[army].airDivIndex = corpsAog;
  const AirGroupId group = AddGroupUnder(corps);
  // Index 0 is left unused, so the directive under test is number 1.
  gAirTask.resize(2);
  gAirTask[1].airHq = corps;

  ReconcileAirCommands();
  EXPECT_EQ(gUnits[army].airDivIndex, armyAog);
  // The group reports to the corps HQ, yet it ends up with the AOG of the army above it, not with
  // the corps AOG.
  EXPECT_EQ(gAirGroups[group].airDivIndex, armyAog);
  EXPECT_EQ(gLog.back().text, u" I/JG 1 group assigned to Luftflotte 1 AOG");
  EXPECT_EQ(gAirTask[1].airHq, army);
  // The directive itself moves up to the army, while the corps AOG is the one assigned to it.
  EXPECT_TRUE(IsAirDivAssignedToDirective(corpsAog, 1));
}

TEST_F(AirCommands, HqsThatNameEachOtherEndTheSearch) {
  const UnitId first = AddAirHq("First", kHqCorps);
  // The inner call runs first and puts Second under First; then First is put under Second, which
  // closes the loop. A search that just climbs to the higher HQ would go round without end.
  SetUnitHq(first, AddAirHq("Second", kHqCorps, first));
  AddGroupUnder(first);
  ReconcileAirCommands();
  EXPECT_EQ(gLog.back().text, u" I/JG 1 group FAILED to find AOG");
}

TEST_F(AirCommands, OldEditorFileHasItsHqsMatchedByName) {
  const ScopedValue editor(gEditorActive, true);
  gSaveVersion = 1121;
  SetDate(1941, 6, 22);
  const UnitId ground = AddHq("Ground", kSideAxis, {105, 105});
  const UnitId army = AddAirHq("Luftflotte 1", kHqArmy);
  AddAog(u"Ground", 0, ground);
  AddAog(u"Luftflotte 1", 0, ground);
  AddAog(u"Nobody", 0, ground);

  ReconcileAirCommands();
  // The AOG named after the ground HQ is dropped, so the other two move down from indices 2 and 3
  // to 1 and 2.
  ASSERT_EQ(gAirDivs.Count(), 3);
  EXPECT_EQ(gAirDivs.divs[1].hq, army);
  EXPECT_EQ(gAirDivs.divs[1].level, kAirDivArmyLevel);
  // No HQ is called Nobody, so this level isn't taken from one.
  EXPECT_EQ(gAirDivs.divs[2].level, 5);
  EXPECT_EQ(gUnits[army].airDivIndex, 1);
  EXPECT_EQ(gUnits[army].hqColor, 0xFF99B4D8);
}

TEST_F(AirCommands, StandardDoctrinesGoToTheHighestCommandsFirst) {
  const UnitId corps = AddAirHq("8th US Air Force", kHqCorps);
  const UnitId army = AddAirHq("1st Air Army", kHqArmy, 0, kSideSoviet);
  InitializeAirDoctrines();
  // No question has been answered yes yet, so no doctrine is made.
  EXPECT_TRUE(gAirDocs.empty());

  frontend.answers = {true, true};
  // The altitudes are brought into range: 1999 becomes 1000 and 55'500 becomes 40'000.
  frontend.integers = {1999, 55'500};
  InitializeAirDoctrines();
  ASSERT_EQ(gAirDocs.size(), 3);
  // The army comes first although the corps was added before it. Entry 0 is unused, hence three
  // entries for two HQs.
  EXPECT_EQ(gAirDocs[1].owner, army);
  EXPECT_EQ(gAirDocs[1].altitude[kDirectiveRecon], 1000);
  EXPECT_EQ(gAirDocs[1].altitude[kDirectiveBombCity], 40'000);
  EXPECT_EQ(gAirDocs[1].schedule[kDirectiveBombCity], 43);
  EXPECT_EQ(gAirDocs[2].owner, corps);
  EXPECT_EQ(gAirDocs[2].schedule[kDirectiveBombCity], 18);
  EXPECT_EQ(gAirDocs[2].priorityA[kDirectiveBombCity][7], 3);
  EXPECT_EQ(gAirDocs[2].priorityA[kDirectiveBombCity][10], 1);

  for (int count = 0; count < 130; ++count) AddAirHq("Another", kHqCorps);
  InitializeAirDoctrines();
  // With 132 air HQs the list stops at 127 entries, including the unused first one, so some
  // commands get no doctrine.
  EXPECT_EQ(gAirDocs.size(), 127);
}

}  // namespace
}  // namespace qv
