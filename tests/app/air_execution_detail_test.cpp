#include <gtest/gtest.h>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/air/directive.h"
#include "game/air/flight.h"
#include "game/air/missions.h"
#include "game/combat/record/battle_record.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/state/preference_limits.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "support/headless_window.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/screens/game/combat_screen.h"

namespace qv {
namespace {

constexpr Color kStrikeColor = 0xFFEE0000;
constexpr Color kEnemyFlightColor = 0xFF0000EE;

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

  // Pixels of the colour near the middle of the line between two hexes' centres, on the screen as last drawn.
  static int PixelsBetween(Hex from, Hex to, Color color) {
    const Point a = OnScreen(HexCentre(from));
    const Point b = OnScreen(HexCentre(to));
    return CountScreenPixels(Around({(a.x + b.x) / 2, (a.y + b.y) / 2}, 8), color);
  }
  // An empty hex of the row, some way west of the hex.
  static Hex OpenHexWestOf(Hex hex) {
    for (int dx = 4; dx < 20; ++dx) {
      if (HexFirstUnit({hex.x - dx, hex.y}) == 0) return {hex.x - dx, hex.y};
    }
    return hex;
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

TEST_F(AirExecutionDetail, ShowFlightsDecidesOnlyWhetherTheEnemysPatrolsAreDrawn) {
  ASSERT_GT(owner, 0);
  airTask_s& task = gAirTask[directive];
  const Hex target = task.target;
  task.strikeHex = {target.x, target.y + 2};  // the strike has moved from the target, which a line then joins
  AirGroupId enemy = 0;
  for (const AirGroupId id : AirGroupIds()) {
    if (gAirGroups[id].player != gGame.side && gAirGroups[id].player > 0) {
      enemy = id;
      break;
    }
  }
  ASSERT_GT(enemy, 0);
  const Hex patrolBase = OpenHexWestOf(target);
  const ScopedValue<airFlight_s> patrol(gAirMissionFlights[0], {.airGroup = enemy,
                                                                .mission = kDirectiveNavalPatrol,
                                                                .origin = patrolBase,
                                                                .target = {patrolBase.x, patrolBase.y - 4}});
  const ScopedValue<airFlight_s> end(gAirMissionFlights[1], {});
  gPreferences.airExecutionDetail = kHighestAirDetail;
  // What the directive adds to the map between two hexes.
  const auto added = [&](Hex from, Hex to, Color color) {
    const auto counted = [&](DirectiveId selected) {
      const ScopedValue flying(gSelectedAirDirective, selected);
      RedrawAllWindows();
      return PixelsBetween(from, to, color);
    };
    return counted(directive) - counted(0);
  };
  for (const bool shown : {false, true}) {
    task.showFlights = shown ? 1 : 0;
    EXPECT_EQ(AirExecutionDetailLevel(directive), kHighestAirDetail) << "flights shown: " << shown;
    EXPECT_GT(added(target, task.strikeHex, kStrikeColor), 0) << "the line from the target to the strike";
    EXPECT_EQ(added(patrolBase, patrolBase, kEnemyFlightColor) > 0, shown) << "the enemy's patrol base";
  }
}

TEST_F(AirExecutionDetail, ChoosingADetailOnTheMapBarRedrawsTheFlownDirective) {
  ASSERT_GT(owner, 0);
  const ScopedValue flying(gSelectedAirDirective, directive);
  gPreferences.airExecutionDetail = kHighestAirDetail;
  RedrawAllWindows();
  const airTask_s& task = gAirTask[directive];
  const int outlineAtHighDetail = PixelsBetween(task.target, task.stagingHex, kStrikeColor);

  ASSERT_TRUE(ClickTooltip(kWindowTopBar, u"Toggle Air Execution Phase Detail"));
  ASSERT_TRUE(ChooseDropDownRow(u"No Detail"));
  EXPECT_EQ(gPreferences.airExecutionDetail, 0);
  app.Tick();
  EXPECT_GT(PixelsBetween(task.target, task.stagingHex, kStrikeColor), outlineAtHighDetail)
      << "the route out, drawn at No Detail";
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
