// The computer's care of its forces on a real order of battle: the opening of the Smolensk scenario.
#include "game/ai/core/turn_state.h"
#include "game/ai/forces/axis_support.h"
#include "game/ai/forces/city_air_defence.h"
#include "game/ai/forces/hq_attachment.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/forces/soviet_support.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Every unit that the passes moved still serves an HQ of its own side, or nobody.
void ExpectCommandsOfOwnSide() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.type <= 0 || !NamesUnit(unit.hhq)) continue;
    EXPECT_EQ(gUnits[unit.hhq].player, unit.player) << id;
  }
}

TEST(AIForcesBuiltScenario, SmolenskSupportPassesKeepTheCommandChainsWhole) {
  const StartedScenario game(kSmolenskScenario);
  gGame.turn = 3;  // on the first turn the opponent changes no HQ
  gGame.side = kSideAxis;
  SetAIPosture(kSideAxis);
  BuildHqSupportTally();
  EXPECT_GT(gHqSupportTally[0][kTallyOnMapSize], 100);
  EXPECT_GT(gHqSupportTally[0][kTallyHqs], 5);
  AssignAxisSupportBattalions();
  AssignAxisFlakToCities();
  AddSupportToHQUnits(kSideAxis);
  ExpectCommandsOfOwnSide();

  gGame.side = kSideSoviet;
  SetAIPosture(kSideSoviet);
  AddSupportToHQUnits(kSideSoviet);
  AssignSovietSupportToFrontUnits();
  AssignSovietAAToCities();
  ExpectCommandsOfOwnSide();
}

}  // namespace
}  // namespace qv
