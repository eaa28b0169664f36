/*
 * Checks that units left touching the enemy are pulled back one hex into their own network, and
 * that tasked or frozen units are not. The retreat follows the supply trace, so the fixture builds
 * a slope of values that makes east the way to safety. The search for the nearest usable hex reads
 * the same trace together with the AI's network grid.
 */
#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/operations/city_fronts.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Soviet ground from column 120 whose trace values fall toward the east, deeper into the network; Axis ground west.
class LineDisciplineTest : public GameTest {
 protected:
  LineDisciplineTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    for (int x = 120; x <= 140; ++x) {
      for (int y = 110; y <= 140; ++y) {
        // Column 120 gets 30000, column 121 gets 29000 and column 140 gets 10000, so a step east
        // is a step deeper.
        gSupplyTrace(x, y) = 1000 * (150 - x);
        gAINetworkGrid(x, y) = 1000;
      }
    }
    gGame.side = kSideSoviet;
    gGame.options[kSideSoviet].moraleLevel = 110;
    SetDate(1943, 6, 1);
  }
};

TEST_F(LineDisciplineTest, AUnitTouchingTheEnemyOffTheLineStepsBackDeeperIntoTheNetwork) {
  const UnitId exposed = AddDivision(kSideSoviet, {120, 120});
  const UnitId behind = AddDivision(kSideSoviet, {130, 120});
  // The result counts the units moved. The division in column 130 touches no enemy and is not
  // among them.
  EXPECT_EQ(PullExposedUnitsBack(kSideSoviet), 1);
  EXPECT_EQ(gUnits[exposed].hex(), (Hex{121, 120}));
  EXPECT_EQ(gUnits[behind].hex(), (Hex{130, 120}));
}

TEST_F(LineDisciplineTest, ATaskedUnitStaysWhereItIs) {
  const UnitId held = AddDivision(kSideSoviet, {120, 120});
  SetAIUnitStatus(held, UnitStatus::AiTasked);
  EXPECT_EQ(PullExposedUnitsBack(kSideSoviet), 0);
  EXPECT_EQ(gUnits[held].hex(), (Hex{120, 120}));
}

TEST_F(LineDisciplineTest, AFrozenUnitIsNotPulledBackThoughExposed) {
  const UnitId frozen = AddDivision(kSideSoviet, {120, 120});
  gUnits[frozen].frozen = 1;
  gUnits[frozen].cur = 0;
  EXPECT_EQ(PullExposedUnitsBack(kSideSoviet), 0);
  EXPECT_EQ(gUnits[frozen].hex(), (Hex{120, 120}));
  EXPECT_EQ(gUnits[frozen].cur, 0);
}

TEST_F(LineDisciplineTest, TheNearestHexThatTheNetworkAndTheFloodReach) {
  // Emptying columns 120 to 123 of this row rules out the start hex and its neighbours in the row,
  // but the rows above and below still qualify at distance 1.
  for (int x = 120; x <= 123; ++x) gAINetworkGrid(x, 120) = 0;
  EXPECT_EQ(MapHexSteps(FindNearestFloodedTracedHex({121, 120}, 3), {121, 120}), 1);
  // Both grids are filled from column 120 on, and a radius of 3 around column 110 reaches only
  // column 113.
  EXPECT_EQ(FindNearestFloodedTracedHex({110, 120}, 3), (Hex{}));
}

}  // namespace
}  // namespace qv
