#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/missions.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/screens/game/combat_screen.h"

namespace qv {
namespace {

constexpr Color kStrikeColor = 0xFFEE0000;

// The side to move flies a directive of its own in its air phase, against a hex in the middle of the view, from a
// staging base a few rows south of it. The player has chosen a detail level on the map bar.
class AirExecutionDetail : public testing::Test {
 protected:
  AirExecutionDetail() {
    app.StartScenario(kSmolenskScenario);
    for (const UnitId id : CounterDrawList()) {
      if (gUnits[id].player == gGame.side) {
        owner = id;
        break;
      }
    }
    directive = AddAirDirective();
    airTask_s& task = gAirTask[directive];
    task.airHq = owner;
    task.type = kDirectiveGroundAttack;
    task.target = task.strikeHex = OpenHexNear(gUnits[owner].hex());
    task.stagingHex = {task.target.x, task.target.y + 4};
    // Whether its flights show is a choice of its own, which the detail leaves alone.
    task.showFlights = 1;
    CenterMapOnHex(task.target);
    gGame.mapMode = MapMode::AirExecution;
    gGame.options[gGame.side].computerRun = 0;
  }

  // What is drawn in the strike colour around the strike hex and halfway along the way out, with the directive
  // being flown, less what the map shows there without it.
  struct Drawn {
    int atStrike = 0;
    int onTheWayOut = 0;
  };
  Drawn DrawnForDirective() const {
    const Drawn before = DrawnWith(0);
    const Drawn after = DrawnWith(directive);
    return {after.atStrike - before.atStrike, after.onTheWayOut - before.onTheWayOut};
  }

  HeadlessApp app;
  const ScopedValue<Preferences> preferences{gPreferences};
  UnitId owner = 0;
  DirectiveId directive = 0;

 private:
  // Counters are drawn over the path: the strike hex, and the one halfway out, stand empty.
  static Hex OpenHexNear(Hex hex) {
    for (int dx = 1; dx < 20; ++dx) {
      const Hex strike{hex.x + dx, hex.y};
      if (HexFirstUnit(strike) == 0 && HexFirstUnit({strike.x, strike.y + 2}) == 0) return strike;
    }
    return hex;
  }
  static Point OnScreen(Point inMap) { return {MapOrigin().x + inMap.x, MapOrigin().y + inMap.y}; }
  static Rect Around(Point centre, int reach) {
    return {centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach};
  }

  Drawn DrawnWith(DirectiveId selected) const {
    const ScopedValue flying(gSelectedAirDirective, selected);
    RedrawAllWindows();
    const airTask_s& task = gAirTask[directive];
    const Point strike = OnScreen(HexCentre(task.strikeHex));
    const Point staging = OnScreen(HexCentre(task.stagingHex));
    const Point halfway{(strike.x + staging.x) / 2, (strike.y + staging.y) / 2};
    return {CountScreenPixels(Around(strike, 8), kStrikeColor), CountScreenPixels(Around(halfway, 8), kStrikeColor)};
  }
};

TEST_F(AirExecutionDetail, TheDirectivePathIsAnOutlineAtNoDetailAndTheStrikeAbove) {
  ASSERT_GT(owner, 0);
  for (const int level : {0, 1, 2, 3}) {
    gPreferences.airExecutionDetail = level;
    EXPECT_EQ(AirExecutionDetailLevel(directive), level);
    const Drawn drawn = DrawnForDirective();
    if (level == 0) {
      EXPECT_GT(drawn.onTheWayOut, 0) << "the way from the staging base to the target";
    } else {
      EXPECT_EQ(drawn.onTheWayOut, 0) << "level " << level;
      EXPECT_GE(drawn.atStrike, 30) << "level " << level << ": the rings around the strike hex";
    }
  }
}

TEST_F(AirExecutionDetail, AComputerSidesDirectiveIsNotShownAtAnyDetail) {
  ASSERT_GT(owner, 0);
  gPreferences.airExecutionDetail = 3;
  gGame.options[gGame.side].computerRun = 1;
  EXPECT_EQ(AirExecutionDetailLevel(directive), -1);
  const Drawn drawn = DrawnForDirective();
  EXPECT_EQ(drawn.atStrike, 0);
  EXPECT_EQ(drawn.onTheWayOut, 0);
}

TEST_F(AirExecutionDetail, AnAirBattleOpensTheCombatScreenOnlyAboveNoDetail) {
  ASSERT_GT(owner, 0);
  gPreferences.combatMessageLevel = 2;  // enough for the battles of the air phase
  const struct {
    int level;
    bool flying;    // a directive of the side's is being flown
    bool computer;  // the computer plays the side
    bool opens;
  } cases[] = {
      {0, true, false, false}, {1, true, false, true}, {3, true, false, true},
      {0, false, false, true}, {3, true, true, false},
  };
  for (const auto& c : cases) {
    gPreferences.airExecutionDetail = c.level;
    gGame.options[gGame.side].computerRun = c.computer ? 1 : 0;
    const ScopedValue flying(gSelectedAirDirective, c.flying ? directive : 0);
    gCurrentBattle = AllocateBattleRecord();
    CurrentBattle().x = gAirTask[directive].strikeHex.x;
    CurrentBattle().y = gAirTask[directive].strikeHex.y;
    CurrentBattle().attackerSide = gGame.side;
    OpenCombatScreen();
    EXPECT_EQ(IsWindowOpen(kWindowCombat), c.opens)
        << "level " << c.level << (c.flying ? ", flying" : "") << (c.computer ? ", computer" : "");
    ClosePanel(kWindowCombat);
  }
}

}  // namespace
}  // namespace qv
