/*
 * Checks how the computer plans a side's air directives: the old ones are dropped, and each
 * followed HQ gets ground support against a target near it. The fixture places an airfield, an
 * army HQ and a Soviet division in one row, so that the bombers and scouts have something to
 * support and something to hit. The tests read the shared directive table, whose entry 0 is a
 * placeholder and not a directive.
 */
#include "game/ai/air/air_missions.h"

#include <gtest/gtest.h>

#include "game/ai/assists/opponent_services.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

// A bomber corps and a recon staffel under an air fleet, following an army HQ that faces a Soviet division.
class AIAirMissions : public AogTest {
 protected:
  AIAirMissions() {
    gGame.side = kSideAxis;
    gAircraft[bomber].range = gAircraft[recon].range = 900;
    gAircraft[recon].type = kAircraftRecon;
    Div(corps).SetFollowHq(army);
    Div(scouts).SetFollowHq(army);
    for (AirGroupId group :
         {AddGroupTo(corps, "I./KG 53", bomber, base), AddGroupTo(scouts, "1.(F)/22", recon, base)}) {
      gAirGroups[group].ready = 9;
    }
    const UnitId division = AddDivision(kSideSoviet, {62, 20});
    gUnits[division].inSupply = 1;
    ClearFrontPicture();
  }

  int CountOfType(AirDirectiveType type) const {
    int count = 0;
    // Counting starts at 1 to pass over the placeholder entry.
    for (int id = 1; id < static_cast<int>(gAirTask.size()); ++id) count += gAirTask[id].type == type;
    return count;
  }

  const AircraftId recon = AddAircraft("Recon");
  const AirDivId fleet = AddAirArmy("Luftflotte 2", {40, 20});
  const AirDivId corps = AddAirDiv(u"II. Fliegerkorps", kAirDivCorpsLevel, fleet);
  const AirDivId scouts = AddAirDiv(u"Aufkl.Gr. 22", kLowLevel, fleet);
  const UnitId base = AddAirfield("Field", {50, 20});
  const UnitId army = AddHq("4th Army", kSideAxis, {58, 20}, kHqArmy);
};

TEST_F(AIAirMissions, EachHqGetsOneGroundSupportAndTheOldDirectivesGo) {
  const DirectiveId old = AddDirective(fleet, kDirectiveSweep);
  // A group is assigned to the old directive, so the removal is tried on one in use.
  gAirGroups[1].airTask = static_cast<std::uint16_t>(old);
  SetAIAirMissions();
  EXPECT_EQ(CountOfType(kDirectiveSweep), 0) << "the side's earlier directives are removed";
  EXPECT_EQ(CountOfType(kDirectiveGroundSupport), 1);
  bool supportsArmy = false;
  for (int id = 1; id < static_cast<int>(gAirTask.size()); ++id) supportsArmy |= gAirTask[id].SupportedHq() == army;
  EXPECT_TRUE(supportsArmy);
}

TEST_F(AIAirMissions, TargetsAreEnemyCombatUnitsInSupplyAmongOthers) {
  // The division does not count itself, so a target needs another supplied enemy unit near it; the
  // second one, a hex away, provides that.
  EXPECT_EQ(PickAirTargetNear(army, false), 0) << "a lone division scores nothing around it";
  const UnitId second = AddDivision(kSideSoviet, {63, 20});
  gUnits[second].inSupply = 1;
  EXPECT_GT(PickAirTargetNear(army, false), 0);
}

TEST_F(AIAirMissions, ClearingTheSideLeavesTheOtherSidesDirectives) {
  const AirDivId soviet = AddAirArmy("1st Air Army", {70, 20}, kSideSoviet);
  AddDirective(fleet);
  AddDirective(soviet);
  ClearSideAirDirectives(kSideAxis);
  // Size 2 is the placeholder and one directive. The Soviet directive was added second and now
  // stands at index 1, so ids shift when earlier entries are removed.
  ASSERT_EQ(gAirTask.size(), 2u);
  EXPECT_EQ(gAirTask[1].airHq, Div(soviet).hq);
}

}  // namespace
}  // namespace qv
