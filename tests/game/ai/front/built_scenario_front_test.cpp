// The computer's front line on a real map: the opening of the Smolensk scenario.
#include <chrono>

#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_point_list.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/operations/hex_city_questions.h"
#include "game/ai/operations/reaction_attacks.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

TEST(AIBuiltScenarioFront, BothSidesTraceALineOfPointsThatFaceTheEnemy) {
  const StartedScenario game(kSmolenskScenario);
  for (const Side side : kPlayingSides) {
    gGame.side = side;
    ClearFrontPicture();
    RefreshAIStrengthAndInfluence(side, 0, kBothSides);
    const auto started = std::chrono::steady_clock::now();
    RefreshFrontPointList(side, true);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_LT(took, std::chrono::seconds(2));
    ASSERT_GT(gFrontPointCount, 10) << "side " << side;
    int facing = 0;
    for (int point = 1; point < gFrontPointCount; ++point) {
      const Hex hex = gFrontPoints[point].hex;
      EXPECT_TRUE(gGame.mapLimits.Contains(hex.x, hex.y));
      EXPECT_FALSE(HexIsWater(hex));
      // The side's own hexes at the enemy or at its closed ground are known by their index. Where the trace runs
      // along enemy ground, as it does along the map's edges from corner to corner, its hexes are points too, but
      // not marked.
      const bool atTheEnemy = HasEnemyControlledLandNeighbour(hex, side) || BordersAIRestrictedHex(hex);
      if (HexController(hex) != side || !atTheEnemy || IsNeutralOrUnusableHex(hex)) continue;
      EXPECT_EQ(FrontPointAt(hex), point) << "side " << side << " at " << hex.x << "," << hex.y;
      ++facing;
    }
    EXPECT_GT(facing, 10) << "side " << side;
    // The line shifts read the list; with nothing of this side's network flooded they still end cleanly.
    RunReactionAttacks();
  }
  ClearFrontPicture();
}

}  // namespace
}  // namespace qv
