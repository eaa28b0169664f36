/*
 * Ends turns in a running scenario and checks the progress panel during the logistics phase and
 * the result window after the last turn. EndTurn ticks the app until play resumes, while a
 * scripted action samples the panel on the way.
 */
#include <gmock/gmock.h>

#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "game/state/preferences.h"
#include "game/window_keys.h"
#include "platform/headless.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/map/end_turn.h"

namespace qv {
namespace {

class EndingTurns : public testing::Test {
 protected:
  EndingTurns() { app.StartScenario(kSmolenskScenario); }

  // Answers the texts of the progress panel at one moment of the logistics phase.
  std::vector<std::string> EndTurn() {
    gGame.airPhaseDone = true;
    platform::ScriptText(u"y");
    EndTurnCommand();
    progress_.clear();
    WatchProgress();
    while (gGame.gameState != GameState::Play) app.Tick();
    return progress_;
  }

  HeadlessApp app;

 private:
  // A scripted action runs once, so it scripts itself again until the panel shows "[done]" or play
  // has resumed. If the panel is never caught, the texts stay empty.
  void WatchProgress() {
    platform::ScriptAction([this] {
      if (PanelShows(kWindowAirExecution, u"[done]")) {
        progress_ = PanelTexts(kWindowAirExecution);
      } else if (gGame.gameState != GameState::Play) {
        WatchProgress();
      }
    });
  }

  std::vector<std::string> progress_;
};

TEST_F(EndingTurns, ProgressIsShownAndTheLastTurnBringsTheResult) {
  // The phase must last some seconds, or the script never gets a look in.
  const ScopedValue slowSteps(gPreferences.messageDelay, 8000);
  gGame.lastTurn = 2;
  EXPECT_THAT(EndTurn(), testing::IsSupersetOf({"logistics", "[done]", "[running]"}));
  EXPECT_EQ(gGame.side, kSideSoviet);
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_FALSE(IsWindowOpen(kWindowAirExecution));

  gGame.victoryConditionType = VictoryConditionType::Campaign;
  // The first call handed play to the Soviet side; this one ends that side's half and brings the
  // game to turn 2, its last.
  EndTurn();
  EXPECT_EQ(gGame.turn, 2);
  EXPECT_TRUE(PanelShows(kWindowFinalResult, u"Axis Minor Victory"));
}

}  // namespace
}  // namespace qv
