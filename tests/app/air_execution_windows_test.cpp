// The windows that follow the air war: the viewer of a player's air phase and the air directive summary.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/preferences.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/air/execution_window.h"

namespace qv {
namespace {

using namespace platform;  // NOLINT(google-build-using-namespace): the script's verbs

// Runs on the Smolensk scenario, which the constructor starts before the test body. The viewer's
// page is a global that outlives the fixture, so the destructor puts it back to the statistics
// page; the first test leaves it on the messages.
class AirExecutionWindows : public testing::Test {
 protected:
  AirExecutionWindows() { app.StartScenario(kSmolenskScenario); }
  ~AirExecutionWindows() override { gAirExecViewerPage = kAirExecStats; }

  // A ground attack by the first Axis bomber group on the Soviet unit nearest to its base, every day.
  static DirectiveId AddGroundAttack() {
    for (AirGroupId id : AirGroupIds()) {
      const airGroup_s& group = gAirGroups[id];
      const int role = gAircraft.get(group.airType).type;
      // A group qualifies with a ready count of at least 6, no delay, a base on the map, an air HQ
      // and a level or tactical bomber type. One with 5 ready is passed over.
      if (group.player != kSideAxis || group.ready < 6 || group.delay > 0 || !IsUnitOnMap(group.base) ||
          group.airHQ <= 0 || (role != kAircraftLevelBomber && role != kAircraftTacticalBomber)) {
        continue;
      }
      for (UnitId unit : CountedUnitIds()) {
        // Headquarters are skipped, as are units farther from the base than the group's combat
        // radius. The first unit in list order that passes becomes the target.
        if (gUnits[unit].player != kSideSoviet || !IsUnitOnMap(unit) || gUnits[unit].hq != kHqNone ||
            MapHexSteps(GetUnitHex(group.base), GetUnitHex(unit)) > AirGroupCombatRadius(id)) {
          continue;
        }
        const DirectiveId directive = AddAirDirective();
        InitAirDirectiveForHq(directive, group.airHQ, kDirectiveGroundAttack);
        airTask_s& task = gAirTask[directive];
        task.target = task.areaCentre = GetUnitHex(unit);
        task.stagingBase = group.base;
        task.stagingHex = GetUnitHex(group.base);
        task.schedule = task.night = 0;
        AssignGroupToAirDirective(directive, id, /*refresh=*/false);
        return directive;
      }
    }
    // Zero means that no group had a target within reach, so a caller has to check the result
    // before it runs the phase.
    return 0;
  }

  HeadlessApp app;
};

TEST_F(AirExecutionWindows, APlayersAirPhaseIsFollowedInTheViewerPageByPage) {
  ASSERT_GT(AddGroundAttack(), 0);
  // Input is looked at only every few seconds while the phase runs: its seven missions must last longer than that.
  const ScopedValue slowSteps(gPreferences.messageDelay, 100000);
  bool viewerOpen = false;
  bool messagesShown = false;
  // The keys and the action are queued here and played by RunScript, so the action looks at the
  // viewer while the phase is still under way.
  ScriptKey(Key::F12);
  ScriptText(u"y");
  ScriptAction([&] {
    viewerOpen = IsWindowOpen(kWindowAirExecution) && PanelShows(kWindowAirExecution, u"STATS");
    // Without the viewer there is nothing to click; messagesShown then stays false and both
    // expectations below fail.
    if (!viewerOpen || !ClickText(kWindowAirExecution, u"MESSAGES")) return;
    RedrawAllWindows();
    messagesShown = PanelShows(kWindowAirExecution, u"GND ATTACK at");
  });
  app.RunScript();
  EXPECT_TRUE(viewerOpen);
  EXPECT_TRUE(messagesShown);
  EXPECT_TRUE(gGame.airPhaseDone);
  // Nothing in the script closes the viewer, so this holds only if the phase takes it down when it
  // ends.
  EXPECT_FALSE(IsWindowOpen(kWindowAirExecution));
}

TEST_F(AirExecutionWindows, ShiftDOpensTheSummaryAndEscapeLeavesIt) {
  ScriptKeyDown(Key::Shift);
  ScriptText(u"D");
  ScriptKeyUp(Key::Shift);
  app.RunScript();
  ASSERT_TRUE(IsWindowOpen(kWindowAirDirectiveSummary));
  EXPECT_TRUE(PanelShows(kWindowAirDirectiveSummary, u"Air Directive Summary"));
  ScriptKey(Key::Escape);
  app.RunScript();
  EXPECT_FALSE(IsWindowOpen(kWindowAirDirectiveSummary));
  EXPECT_TRUE(IsWindowOpen(kWindowMap) && IsWindowOpen(kWindowTopBar));
}

}  // namespace
}  // namespace qv
