/*
 * Checks that the computer's air phase runs once in a turn, moves the game on to the movement
 * mode, and does nothing when called again.
 */
#include "game/ai/air/air_turn.h"

#include <gtest/gtest.h>

#include "game/ai/air/air_directives.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/air/missions.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "support/aog_fixture.h"

namespace qv {
namespace {

class AIAirTurn : public AogTest {
 protected:
  // The flag is global and outlives the fixture, so it is cleared for the tests that follow.
  ~AIAirTurn() override { gAirExecutionDone = false; }
};

TEST_F(AIAirTurn, TheWeekIsFlownOnceAndTheMoveBegins) {
  gGame.side = kSideAxis;
  gGame.airPhaseDone = false;
  gGame.mapMode = MapMode::AirPlanning;
  RunAIAirTurn();
  EXPECT_TRUE(gGame.airPhaseDone);
  EXPECT_EQ(gGame.mapMode, MapMode::Move);
  EXPECT_FALSE(TakeLog(LogCategory::AirExecution).empty()) << "the execution logged its week";
  // The mode is put back by hand, so that a second run would show as a change to Move.
  gGame.mapMode = MapMode::AirPlanning;
  RunAIAirTurn();
  EXPECT_EQ(gGame.mapMode, MapMode::AirPlanning) << "a second call in the turn does nothing";
  EXPECT_TRUE(TakeLog(LogCategory::AirExecution).empty());
}

}  // namespace
}  // namespace qv
