/*
 * Checks how the AI creates an air directive and picks the groups, staging base and factory slot
 * for it. BuildAIAirDirective returns its result through gSelectedAirDirective: a positive index
 * for a directive that stands, -1 for one created and then dropped, and the old value if it
 * stopped before creating any. A chosen group carries the directive's index in airTask, where 0
 * means it is free. The fixture's corps, which has a fleet above it and an HQ to follow, is the
 * command that normally plans.
 */
#include "game/ai/air/air_directives.h"

#include <gtest/gtest.h>

#include "game/ai/air/directive_groups.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/sides.h"
#include "game/data/unit.h"
#include "game/state/selection.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// An air fleet with a corps under it that follows an army HQ, at a base near the front.
class AIAirDirectives : public AogTest {
 protected:
  // Members are set up before this body runs, so corps and army exist here. The different ceilings
  // let a test see that the altitude respects the lower one, the bombers' 20000.
  AIAirDirectives() {
    gGame.side = kSideAxis;
    gAircraft[fighter].range = gAircraft[bomber].range = 600;
    gAircraft[fighter].maxAlt = 30000;
    gAircraft[bomber].maxAlt = 20000;
    Div(corps).SetFollowHq(army);
  }

  AirGroupId AddReadyGroup(std::string_view name, AircraftId model, int ready = 10) {
    const AirGroupId group = AddGroupTo(corps, name, model, base);
    gAirGroups[group].ready = static_cast<std::uint8_t>(ready);
    return group;
  }

  const AirDivId fleet = AddAirArmy("Luftflotte 2", {40, 20});
  const AirDivId corps = AddAirDiv(u"II. Fliegerkorps", kAirDivCorpsLevel, fleet);
  const UnitId base = AddAirfield("Field", {45, 20});
  const UnitId army = AddHq("4th Army", kSideAxis, {55, 20}, kHqArmy);
};

TEST_F(AIAirDirectives, GroundSupportServesTheHqWithoutAStagingBase) {
  const AirGroupId stukas = AddReadyGroup("I./StG 2", bomber);
  const AirGroupId fighters = AddReadyGroup("I./JG 27", fighter, 8);
  gSelectedAirDirective = 0;
  // For ground support the target hex carries an HQ's index in its second part. The directive
  // turns it into the army's position, {55, 20}.
  BuildAIAirDirective(0, kDirectiveGroundSupport, 9, {0, army}, 1000, 1000, 1, 100, -1, corps);
  ASSERT_GT(gSelectedAirDirective, 0);
  const airTask_s& directive = gAirTask[gSelectedAirDirective];
  EXPECT_EQ(directive.type, kDirectiveGroundSupport);
  EXPECT_EQ(directive.airHq, Div(fleet).hq) << "the HQ at the top of the chain";
  EXPECT_EQ(directive.SupportedHq(), army);
  EXPECT_EQ(directive.target, (Hex{55, 20}));
  EXPECT_EQ(directive.stagingBase, 0);
  EXPECT_EQ(directive.requestedStrike, 72);
  EXPECT_EQ(directive.requestedEscorts, 48);
  // The eight ready fighters are fewer than this minimum, yet the directive stands and uses them.
  EXPECT_EQ(directive.minimumEscorts, 10);
  EXPECT_EQ(directive.radius, 20);
  EXPECT_EQ(gAirGroups[stukas].airTask, gSelectedAirDirective);
  EXPECT_EQ(gAirGroups[fighters].airTask, gSelectedAirDirective);
  EXPECT_EQ(directive.altitude <= 20000, true) << "no higher than the bombers can fly";
  const auto log = TakeLog(LogCategory::FactoryDamage);
  // The report goes into the log under the factory damage category, with the ready aircraft of the
  // assigned groups as its numbers.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(u"assigns 10 bombers and 8 escorts"), std::u16string::npos);
}

TEST_F(AIAirDirectives, NoDirectiveForATopCommandOrOneWithoutGroups) {
  AddGroupTo(fleet, "Stab/JG 3", fighter, base);
  const int before = static_cast<int>(gAirTask.size());
  // A value that neither success nor a dropped directive would leave behind. The fleet has a group
  // but no command above it; the corps has a command above it but no group.
  gSelectedAirDirective = 7;
  BuildAIAirDirective(0, kDirectiveGroundSupport, 9, {0, army}, 1000, 1000, 1, 100, -1, fleet);
  BuildAIAirDirective(0, kDirectiveGroundSupport, 9, {0, army}, 1000, 1000, 1, 100, -1, corps);
  EXPECT_EQ(static_cast<int>(gAirTask.size()), before);
  EXPECT_EQ(gSelectedAirDirective, 7) << "stopped before creating one";
}

TEST_F(AIAirDirectives, GroupsThatCannotFlyLeaveNoDirective) {
  // One ready aircraft is too few to fly, and the other group already serves a directive. The
  // corps therefore has groups, which lets the directive be created before the search finds
  // nothing.
  const AirGroupId alone = AddReadyGroup("I./StG 2", bomber, 1);
  const AirGroupId busy = AddReadyGroup("II./StG 2", bomber);
  const DirectiveId other = AddDirective(fleet);
  gAirGroups[busy].airTask = static_cast<std::uint16_t>(other);
  const int before = static_cast<int>(gAirTask.size());
  BuildAIAirDirective(0, kDirectiveGroundAttack, 4, {60, 20}, 160, 0, 25, 0, -1, corps);
  EXPECT_EQ(gSelectedAirDirective, -1);
  EXPECT_EQ(static_cast<int>(gAirTask.size()), before) << "the empty directive is deleted";
  EXPECT_EQ(gAirGroups[alone].airTask, 0);
  EXPECT_EQ(gAirGroups[busy].airTask, other);
}

TEST_F(AIAirDirectives, AStrikeWithoutAUBoatYardLeavesNoDirective) {
  AddReadyGroup("I./KG 40", bomber);
  AddDirective(fleet);
  const int before = static_cast<int>(gAirTask.size());
  // The change from 3 to -1 tells a directive that was created and dropped from an early stop,
  // since the number of directives is the same in both cases.
  gSelectedAirDirective = 3;
  BuildAIAirDirective(0, kDirectiveBombCity, 12, {60, 20}, 180, 150, 20, 0, -1, corps);
  EXPECT_EQ(gSelectedAirDirective, -1) << "created, then dropped";
  EXPECT_EQ(static_cast<int>(gAirTask.size()), before);
}

TEST_F(AIAirDirectives, SuperiorityStopsOnceTheEscortsSuffice) {
  const AirGroupId first = AddReadyGroup("I./JG 27", fighter, 30);
  const AirGroupId second = AddReadyGroup("II./JG 27", fighter, 30);
  // The 30 ready fighters of the first group are enough, so the second stays free for another
  // directive. Unlike ground support, superiority gets a staging base.
  BuildAIAirDirective(0, kDirectiveSuperiority, 0, {60, 20}, 0, 20, 10, 0, -1, corps);
  ASSERT_GT(gSelectedAirDirective, 0);
  EXPECT_EQ(gAirGroups[first].airTask, gSelectedAirDirective);
  EXPECT_EQ(gAirGroups[second].airTask, 0);
  EXPECT_EQ(gAirTask[gSelectedAirDirective].radius, 6);
  EXPECT_EQ(gAirTask[gSelectedAirDirective].stagingBase, base) << "the nearest base under the fleet's HQ";
  EXPECT_TRUE(TakeLog(LogCategory::FactoryDamage).empty()) << "an early end logs nothing";
}

TEST_F(AIAirDirectives, AirDefenceFightersNeverBecomeFighterBombers) {
  const AircraftId jabo = AddAircraft("Fighter-bomber", kAircraftFighterBomber);
  const AirGroupId pvo = AddGroupTo(corps, "6th PVO IAP", jabo, base);
  const AirGroupId ground = AddGroupTo(corps, "I./SchG 1", jabo, base);
  // Model and training are the same for both, which leaves the PVO in the name to tell them apart.
  gAirGroups[pvo].trainedAs = gAirGroups[ground].trainedAs = kTrainedAsBomber;
  EXPECT_FALSE(IsFighterBomberGroup(jabo, pvo));
  EXPECT_TRUE(IsFighterBomberGroup(jabo, ground));
  EXPECT_EQ(gAirGroups[ground].mission, kAirMissionBomber);
  EXPECT_FALSE(IsEscortGroup(ground));
  const DirectiveId superiority = AddDirective(fleet, kDirectiveSuperiority);
  EXPECT_FALSE(GroupSuitsDirective(ground, superiority)) << "a fighter-bomber flies no air superiority";
  EXPECT_TRUE(GroupSuitsDirective(pvo, superiority));
}

TEST_F(AIAirDirectives, TheSlotPickersReadTheFactories) {
  AddResourceElements();
  const CityId city = AddCity("Ploiesti", {30, 30}, kSideAxis);
  // Slots are numbered from 0 in the order added. For oil, slot 1 counts 3 x 2 = 6 and beats the 5
  // of slot 2; the rail yards in slots 0 and 3 tie at 2.
  AddFactorySlot(city, ResourceElement(109), 2);
  AddFactorySlot(city, ResourceElement(105), 3);
  AddFactorySlot(city, ResourceElement(103), 5);
  AddFactorySlot(city, ResourceElement(109), 2);
  EXPECT_EQ(BestRailYardSlot(city), 3) << "the last of equals";
  EXPECT_EQ(BestOilSlot(city), 1) << "synthetic fuel counts double";
  // The city has no such slot, which gives -1 because 0 is a valid slot.
  EXPECT_EQ(FirstManpowerSlot(city), -1);
}

TEST_F(AIAirDirectives, SovietStrikesIntoFranceStageOnFrenchSoilOnceTheAxisHoldsNoLandOfTheNorthernIsland) {
  gGame.side = kSideSoviet;
  AddLand({100, 230}, {125, 262}, kSideSoviet);
  // The French strip ends at x = 108. The target and the French field lie inside it; the nearer
  // field at x = 111 and the air HQ lie outside.
  for (int x = 100; x <= 108; ++x) {
    for (int y = 230; y <= 245; ++y) gHexes[{x, y}].nation = kNationFrance;
  }
  const UnitId airHq = AddHq("2nd Air Army", kSideSoviet, {112, 240}, kHqArmy);
  const UnitId nearer = AddAirfield("Near", {111, 240}, kSideSoviet);
  const UnitId french = AddAirfield("French", {101, 232}, kSideSoviet);
  constexpr Hex kTarget{106, 240};
  constexpr Hex kIsland{119, 250};
  // One Axis hex on the island is enough to keep the usual choice, the field next to the HQ.
  gHexControl[kIsland].controller = kSideAxis;
  EXPECT_EQ(PickStagingAirBase(kTarget, airHq), nearer);

  AddSea(kIsland, kIsland);
  // Control is set again so that the hex is surely Axis water and the terrain alone makes the
  // difference. The French field is then chosen although it lies much farther from the HQ.
  gHexControl[kIsland].controller = kSideAxis;
  EXPECT_EQ(PickStagingAirBase(kTarget, airHq), french) << "Axis water is no Axis land";
}

}  // namespace
}  // namespace qv
