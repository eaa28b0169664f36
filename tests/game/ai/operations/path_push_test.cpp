#include "game/ai/operations/path_push.h"

#include <tuple>

#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class PathPushTest : public GameTest {
 protected:
  PathPushTest() {
    AddCostTables();
    AddLand({100, 100}, {110, 120}, kSideAxis);
    AddLand({111, 100}, {130, 120}, kSideSoviet);
    AddSea({131, 100}, {140, 120});
    TraceNetwork({100, 100}, {110, 120}, 2000);
    gGame.side = kSideAxis;
  }
};

TEST_F(PathPushTest, WithoutARouteNothingButTheSettingsChange) {
  AIPushToTargetAlongPath({105, 110}, {135, 110}, 0, {0, 0});
  EXPECT_EQ(std::tuple(gAIAttackMode, gAIMotorizedAllowance), std::tuple(8, -1));
  EXPECT_EQ(gGame.frontStopHex[kSideAxis][0], (Hex{0, 0}));
}

TEST_F(PathPushTest, TheFrontStopsAtTheLastEnemyHexThatBordersTheSide) {
  AIPushToTargetAlongPath({110, 110}, {115, 110}, 0, {0, 0});
  // Nothing can be brought up in this fixture, so the walk retries twice and the stop hex is the first enemy hex.
  EXPECT_EQ(gGame.frontStopHex[kSideAxis][0], (Hex{111, 110}));
  EXPECT_EQ(gAIMotorizedAllowance, 4);
}

}  // namespace
}  // namespace qv
