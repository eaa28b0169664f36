// The computer's reading of the air commands of a real scenario: the opening of the Smolensk scenario.
#include <gtest/gtest.h>

#include "game/ai/air/air_command_lookups.h"
#include "game/ai/assists/air_assist.h"
#include "game/ai/computer_turn.h"
#include "game/air/aog/air_div.h"
#include "game/air/directive.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

TEST(AIAirBuiltScenario, SmolenskHasATopAirCommandAndAnAirHqForEachSide) {
  const StartedScenario game(kSmolenskScenario);
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    const UnitId hq = NearestAirHQOfSide({200, 100});
    ASSERT_GT(hq, 0) << side;
    EXPECT_TRUE(IsUnitOnMap(hq));
    EXPECT_TRUE(side == kSideAxis ? UnitNameContains(hq, "Luftflotte")
                                  : UnitNameContainsAny(hq, {"Air Army", "Air Command"}));
  }
  gGame.side = kSideAxis;
  const AirDivId fleet = LeastLoadedTopAirCommand(kSideAxis, kNationNone);
  ASSERT_GT(fleet, 0);
  EXPECT_EQ(gAirDivs.divs[fleet].LevelRank(), 2);
  EXPECT_NE(gAirDivs.divs[fleet].name.find(u"Luftflotte"), std::u16string::npos);
}

// The player's air assist, in the second week of the scenario: an air corps that follows an army gives it ground
// support, with the groups of its command.
TEST(AIAirBuiltScenario, TheAssistSupportsTheArmyThatAnAirCorpsFollows) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  const UnitId army = FindUnitByName("9th Army", false);
  ASSERT_GT(army, 0);
  const AirDivId fleet = LeastLoadedTopAirCommand(kSideAxis, kNationNone);
  ASSERT_GT(fleet, 0);
  ASSERT_FALSE(gAirDivs.divs[fleet].children.empty());
  const AirDivId corps = gAirDivs.divs[fleet].children.front();
  gAirDivs.divs[fleet].SetAssetPriority(2);
  gAirDivs.divs[corps].SetFollowHq(army);

  gGame.turn = 1;
  RunAirAIAssist(kSideAxis);
  EXPECT_EQ(gAirTask.size(), 1u) << "no directives in the first week";

  gGame.turn = 2;
  RunAirAIAssist(kSideAxis);
  DirectiveId support = 0;
  for (DirectiveId id = 1; id < static_cast<int>(gAirTask.size()); ++id) {
    if (gAirTask[id].SupportedHq() == army) support = id;
  }
  ASSERT_GT(support, 0);
  EXPECT_GT(gAirTask[support].CountGroups(), 0);
  EXPECT_EQ(gAirTask[support].target, GetUnitHex(army));
  EXPECT_FALSE(gAirAIBusy);
}

}  // namespace
}  // namespace qv
