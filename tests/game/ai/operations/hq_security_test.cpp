/*
 * Checks that headquarters leave ground the AI forbids, and how the hex they go to is found.
 * SecureHQUnits goes over the side's headquarters, so a test can place one that must move beside
 * one that must stay and run it once. FindSafeHqHex is also called alone, to show which hexes it
 * passes over.
 */
#include "game/ai/operations/hq_security.h"

#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground on its network up to column 119, Soviet ground from 120; the Axis to move.
class HqSecurityTest : public GameTest {
 protected:
  HqSecurityTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {119, 140}, 2000);
    gGame.side = kSideAxis;
    AddDivision(kSideSoviet, {125, 125});
  }
};

TEST_F(HqSecurityTest, AnHqOnForbiddenGroundMovesToASafeHexAndASafeOneStays) {
  const UnitId exposed = AddHq("Corps", kSideAxis, {105, 120});
  const UnitId safe = AddHq("Army", kSideAxis, {104, 130}, kHqArmy);
  AddDivision(kSideAxis, {104, 130});
  gAINoGoCache(105, 120) = true;
  SecureHQUnits();
  EXPECT_NE(gUnits[exposed].hex(), (Hex{105, 120}));
  EXPECT_FALSE(gAINoGoCache[gUnits[exposed].hex()]);
  EXPECT_EQ(gUnits[safe].hex(), (Hex{104, 130}));
}

TEST_F(HqSecurityTest, AFrozenHqBesideForbiddenGroundStaysWithoutAMovePoint) {
  const UnitId free = AddHq("Corps", kSideAxis, {105, 115});
  const UnitId frozen = AddHq("Corps", kSideAxis, {105, 125});
  // The forbidden hexes lie beside the two headquarters and not under them, and that is already
  // enough to make the free one move.
  gAINoGoCache(106, 115) = true;
  gAINoGoCache(106, 125) = true;
  gUnits[frozen].frozen = 18;
  // The points are noted before the call because a frozen headquarters must neither spend nor lose
  // them, nor have its frozen count changed.
  const int points = gUnits[frozen].cur;
  SecureHQUnits();
  EXPECT_NE(gUnits[free].hex(), (Hex{105, 115}));
  EXPECT_EQ(gUnits[frozen].hex(), (Hex{105, 125}));
  EXPECT_EQ(gUnits[frozen].cur, points);
  EXPECT_EQ(gUnits[frozen].frozen, 18);
}

TEST_F(HqSecurityTest, TheSafeHexSearchPassesOverFullHexesAndForbiddenGround) {
  const UnitId hq = AddHq("Corps", kSideAxis, {105, 120});
  const Hex east{106, 120};
  // Three divisions fill a hex, so this neighbour is refused and another one at distance 1 is
  // returned.
  for (int i = 0; i < 3; ++i) AddDivision(kSideAxis, east);
  const Hex found = FindSafeHqHex(hq);
  EXPECT_EQ(MapHexSteps(found, {105, 120}), 1);
  EXPECT_NE(found, east);
  // With no supply trace anywhere no hex qualifies, although the ground is still Axis, and the
  // result is the empty hex.
  gSupplyTrace.fill(0);
  EXPECT_EQ(FindSafeHqHex(hq), (Hex{}));
}

}  // namespace
}  // namespace qv
