/*
 * Checks the terrain test for swamp and forest clusters and the date before which the assault
 * fronts stay idle. The Soviets are the side to move, and the front tables start empty, so a test
 * fills in just the record and point it needs.
 */
#include "game/ai/operations/assault_fronts.h"

#include "game/ai/front/front_records.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIAssaultFronts : public BattlefieldTest {
 protected:
  AIAssaultFronts() {
    gGame.side = kSideSoviet;
    ClearFrontPicture();
  }
};

TEST_F(AIAssaultFronts, ASwampOrForestHexIsAClusterWithThreeMoreAroundIt) {
  const Hex hex{kTarget.x + 4, kTarget.y};
  EXPECT_FALSE(IsSwampOrForestCluster(hex));
  // Equal corners lay a single hex. Swamp and forest count together and the hex itself is
  // included: with two neighbours the total is 3 and fails, with a third it is 4 and passes.
  AddLand(hex, hex, kSideSoviet, kTerrainSwamp);
  AddLand({hex.x + 1, hex.y}, {hex.x + 1, hex.y}, kSideSoviet, kTerrainForest);
  AddLand({hex.x - 1, hex.y}, {hex.x - 1, hex.y}, kSideSoviet, kTerrainForest);
  EXPECT_FALSE(IsSwampOrForestCluster(hex)) << "three in all";
  AddLand({hex.x, hex.y + 1}, {hex.x, hex.y + 1}, kSideSoviet, kTerrainSwamp);
  EXPECT_TRUE(IsSwampOrForestCluster(hex));
  EXPECT_FALSE(IsSwampOrForestCluster({hex.x + 2, hex.y})) << "clear ground is never one";
}

TEST_F(AIAssaultFronts, NothingMovesBeforeTheEndOfOctober1941) {
  const UnitId unit = AddDivisions(kSideSoviet, {kTarget.x + 6, kTarget.y}, 1).front();
  gFrontRecords[1].hq = corps[kSideSoviet];
  gFrontRecords[1].mode = FrontMode::Attack;
  gFrontPoints[1].hex = kTarget;
  gFrontPoints[1].front = 1;
  // The count is one past the last point, so 2 means that point 1 alone is in use.
  gFrontPointCount = 2;
  SetDate(1941, 10, 24);
  BuildAssaultFronts();
  EXPECT_EQ(gUnits[unit].hex(), (Hex{kTarget.x + 6, kTarget.y}));
  EXPECT_EQ(gUnits[unit].front, 0);
  // A month later the point's front takes units behind it.
  SetDate(1941, 11, 24);
  BuildAssaultFronts();
  EXPECT_EQ(gUnits[corps[kSideSoviet]].front, 0) << "the holder slot is empty, so the HQ is left alone";
  // The front tables are global, so the record and point set here are cleared again.
  ClearFrontPicture();
}

}  // namespace
}  // namespace qv
