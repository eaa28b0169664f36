// The computer's reading of the air commands of a real scenario: the opening of the Smolensk scenario.
#include <gtest/gtest.h>

#include "game/ai/air/air_command_lookups.h"
#include "game/ai/air/air_command_set_up.h"
#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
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

// The computer's air organisation at the end of its turn leaves each division its own groups.
TEST(AIAirBuiltScenario, TheOrganisationOfAComputerRunSidesAirKeepsTheDivisionsGroups) {
  const StartedScenario game(kSmolenskScenario);
  for (Side side : {kSideAxis, kSideSoviet}) {
    gGame.side = side;
    gGame.options[side].computerRun = 1;
    int lowLevelGroups = 0;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      if (gAirDivs.divs[id].player == side && gAirDivs.divs[id].IsLowLevel()) {
        lowLevelGroups += gAirDivs.divs[id].CountAirGroups(false);
      }
    }
    ASSERT_GT(lowLevelGroups, 0);
    OrganizeAIAirCommands(side);
    int kept = 0;
    for (AirDivId id = 1; id < gAirDivs.Count(); ++id) {
      if (gAirDivs.divs[id].player == side && gAirDivs.divs[id].IsLowLevel()) {
        kept += gAirDivs.divs[id].CountAirGroups(false);
      }
    }
    EXPECT_GT(kept, lowLevelGroups / 2) << side;
  }
}

}  // namespace
}  // namespace qv
