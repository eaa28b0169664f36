/*
 * Checks when ground condition keeps the computer player from attacking and when the scan for weak
 * points starts at all. The ground tests write a condition straight into the hex cache and query
 * it for the side to move; the last test tells a skipped scan from a fruitless one by the attack
 * context.
 */
#include "game/ai/operations/weak_point_assaults.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class WeakPointAssaultsTest : public GameTest {
 protected:
  WeakPointAssaultsTest() { AddLand({100, 100}, {130, 120}, kSideAxis); }

  static void SetGround(Hex hex, int condition) {
    // Stored one above the condition, so that a written entry differs from a zeroed one even for
    // condition 0.
    gHexes[hex].groundConditionCache = static_cast<std::uint8_t>(condition + 1);
  }
};

TEST_F(WeakPointAssaultsTest, DeepMudStopsBothSidesAndDeepSnowOnlyTheAxis) {
  const struct {
    int ground;
    Side side;
    bool fit;
  } cases[] = {
      {kGroundClear, kSideAxis, true},       {kGroundHeavyMud, kSideAxis, false},
      {kGroundHeavyMud, kSideSoviet, false}, {kGroundHeavySnow, kSideAxis, false},
      {kGroundHeavySnow, kSideSoviet, true}, {kGroundLightMud, kSideAxis, true},
  };
  for (const auto& each : cases) {
    gGame.side = each.side;
    SetGround({110, 110}, each.ground);
    EXPECT_EQ(IsHexGroundFitForAI({110, 110}), each.fit) << each.ground << " for side " << each.side;
  }
}

TEST_F(WeakPointAssaultsTest, OnlyIndicesOfTheListAreGroundFit) {
  gGame.side = kSideAxis;
  gFrontPoints[5].hex = {110, 110};
  SetGround({110, 110}, kGroundClear);
  EXPECT_TRUE(IsFrontPointGroundFit(5));
  EXPECT_FALSE(IsFrontPointGroundFit(20'000));
}

TEST_F(WeakPointAssaultsTest, AShortLineIsLeftAlone) {
  gFrontPointCount = 29;
  // Both calls return 0, so this value set beforehand is what shows whether a scan has begun.
  gAIAttackContext = AIAttackContext::NeverRun;
  EXPECT_EQ(AssaultEnemyWeakPoints(), 0);
  EXPECT_EQ(gAIAttackContext, AIAttackContext::NeverRun) << "no scan began";

  gFrontPointCount = 40;
  // Points 1 to 39 form a straight column, rows 81 to 119, which gives the scans nothing to cut
  // off.
  for (int point = 1; point < gFrontPointCount; ++point) gFrontPoints[point].hex = {110, 80 + point};
  EXPECT_EQ(AssaultEnemyWeakPoints(), 0);
  EXPECT_EQ(gAIAttackContext, AIAttackContext::Phases) << "the scans ran, without a bulge to cut off";
}

}  // namespace
}  // namespace qv
