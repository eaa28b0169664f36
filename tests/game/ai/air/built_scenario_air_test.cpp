// The computer's reading of the air commands of a real scenario: the opening of the Smolensk scenario.
#include <gtest/gtest.h>

#include "game/ai/air/air_command_lookups.h"
#include "game/air/aog/air_div.h"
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

}  // namespace
}  // namespace qv
