/*
 * Tests the parts of a Soviet landing across the Black Sea: whether a coast hex can be reached
 * from open sea, which unit is to land, and what is left when there is no front HQ. The fixture
 * puts the whole land strip on the network, so a refusal in these tests comes from the condition
 * being varied.
 */
#include "game/ai/operations/black_sea_landing.h"

#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet coast up to column 110, the Black Sea beyond.
class BlackSeaLandingTest : public GameTest {
 protected:
  BlackSeaLandingTest() {
    AddLand({100, 100}, {110, 120}, kSideSoviet);
    AddSea({111, 100}, {130, 120}, kSeaZoneBlackSea);
    gGame.side = kSideSoviet;
    // On the network, without which a unit counts as cut off.
    for (int x = 100; x <= 110; ++x) {
      for (int y = 100; y <= 120; ++y) {
        gSupplyTrace(x, y) = 2000;
        gAINetworkGrid(x, y) = 1000;
      }
    }
  }
};

TEST_F(BlackSeaLandingTest, ACoastHexIsApproachedFromFreeOpenSea) {
  EXPECT_TRUE(HasUsableSeaApproach({110, 110}, kSideSoviet));
  EXPECT_FALSE(HasUsableSeaApproach({105, 110}, kSideSoviet)) << "inland";
  gHexes(110, 110).terrain = kTerrainFerry;
  EXPECT_FALSE(HasUsableSeaApproach({110, 110}, kSideSoviet)) << "a ferry";
}

TEST_F(BlackSeaLandingTest, TheLandingUnitIsTheStrongestFreeFootUnitOfTheFront) {
  const UnitId motorized = AddDivision(kSideSoviet, {104, 104});
  gUnits[motorized].motorized = 1;
  const UnitId onFoot = AddDivision(kSideSoviet, {105, 105});
  const UnitId elsewhere = AddDivision(kSideSoviet, {106, 106});
  // The motorized division serves front 9 as well, so it is passed over for its movement class and
  // not for its front.
  for (UnitId id : {motorized, onFoot}) gUnits[id].front = 9;
  gUnits[elsewhere].front = 3;
  EXPECT_EQ(PickLandingUnit(9), onFoot);
  // Without move points the foot division drops out too, and 0 stands for no unit found.
  gUnits[onFoot].cur = 0;
  EXPECT_EQ(PickLandingUnit(9), 0) << "a division of another front is too large for the second try";
}

TEST_F(BlackSeaLandingTest, WithoutAFrontHqNothingIsPrepared) {
  EXPECT_EQ(RunSovietBlackSeaLanding(), 0);
  EXPECT_EQ(gGame.landingOps[0].port, 0);
}

}  // namespace
}  // namespace qv
