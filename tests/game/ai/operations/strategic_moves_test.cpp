#include "game/ai/operations/strategic_moves.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/operations/attack_execution.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground on the network, a Soviet front far to the east.
class AIStrategicMovesTest : public GameTest {
 protected:
  AIStrategicMovesTest() {
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    AddLand({140, 110}, {160, 140}, kSideSoviet);
    for (int x = 100; x < 140; ++x) {
      for (int y = 110; y < 140; ++y) {
        gSupplyTrace(x, y) = 1000 * (x - 99);
        gAINetworkGrid(x, y) = 1000;  // the side's own flood, without which its units count as cut off
      }
    }
    gGame.side = kSideAxis;
    SetDate(1941, 8, 1);
    gAIPosture = 2;
    gAIMotorizedAllowance = 1;
    corps_ = AddHq("Corps", kSideAxis, {101, 111});
    AddDivision(kSideSoviet, {150, 120});
  }

  UnitId Division(Hex hex) {
    const UnitId id = AddDivision(kSideAxis, hex, corps_);
    gUnits[id].cur = 20;
    return id;
  }

  UnitId corps_ = 0;
};

TEST_F(AIStrategicMovesTest, AUnitOffTheNetworkNeverMovesStrategically) {
  const UnitId id = Division({105, 120});
  gAIMotorizedAllowance = 5;
  EXPECT_TRUE(IsStrategicMoveWorthwhile(id, {115, 120}));
  gSupplyTrace(105, 120) = 0;
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {115, 120}));
}

TEST_F(AIStrategicMovesTest, TheWidestAllowanceMovesUnitsNearTheNetworkFromJuly1941) {
  const UnitId id = Division({105, 120});
  gUnits[id].cur = 12;
  gAIMotorizedAllowance = 5;
  // Network distances 6 and 30, and 6 and 25: only the second are near enough, for more than the unit's 12 points.
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {129, 120}));
  EXPECT_TRUE(IsStrategicMoveWorthwhile(id, {124, 120}));
  SetDate(1941, 6, 30);
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {124, 120}));
}

TEST_F(AIStrategicMovesTest, ShortMovesAreWorthwhileAndTheGroundShortensThem) {
  const UnitId id = Division({105, 120});
  // Network distances 6 and 11 on clear ground: 6 steps are within 15.
  EXPECT_TRUE(IsStrategicMoveWorthwhile(id, {110, 120}));
  // Ground condition 2 divides by 3: 20 / 3 = 6 reaches, but not 7 steps, nor 15 / 3 = 5.
  gHexes[Hex{112, 120}].groundConditionCache = 3;
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {112, 120}));
  gHexes[Hex{111, 120}].groundConditionCache = 3;
  EXPECT_TRUE(IsStrategicMoveWorthwhile(id, {111, 120}));
}

TEST_F(AIStrategicMovesTest, BarredTargetsAndStaticUnitsStay) {
  const UnitId id = Division({105, 120});
  gHexes[Hex{110, 120}].nation = 18;
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {110, 120}));
  gHexes[Hex{110, 120}].nation = kNationGermany;
  SetAIUnitStatus(id, UnitStatus::Static);
  EXPECT_FALSE(IsStrategicMoveWorthwhile(id, {110, 120}));
}

TEST_F(AIStrategicMovesTest, TheSeaTestsLeaveEverythingAsTheyFoundIt) {
  const UnitId id = Division({105, 120});
  const UnitId other = Division({106, 120});
  gGame.selectedStack.Clear();
  gGame.selectedStack.x = 106;
  gGame.selectedStack.y = 120;
  gGame.selectedStack.Add(other, true);
  gGame.mapMode = MapMode::AirExecution;
  // The transport test is the stack's own way, with the points of an attack kept back: 2 of the 20 on foot.
  EXPECT_TRUE(CanReachBySeaTransport(id, {123, 120}));
  EXPECT_FALSE(CanReachBySeaTransport(id, {124, 120}));
  EXPECT_TRUE(CanReachBySeaOrLanding(id, {124, 120}));
  EXPECT_EQ(gUnits[id].cur, 20);
  EXPECT_EQ(gGame.mapMode, MapMode::AirExecution);
  ASSERT_EQ(gGame.selectedStack.Size(), 1);
  EXPECT_EQ(gGame.selectedStack.ids[0], other);
  EXPECT_FALSE(CanReachBySeaOrLanding(id, {120, 0}));
}

TEST_F(AIStrategicMovesTest, TheFarNorthRowsAreBelowTheTargetRow) {
  struct Case {
    Hex hex;
    bool below;
  };
  const Case cases[] = {{{200, 9}, true}, {{200, 10}, false}, {{95, 10}, true},  {{95, 11}, false}, {{90, 11}, true},
                        {{93, 11}, true}, {{93, 12}, false},  {{96, 10}, false}, {{89, 11}, false}, {{94, 10}, true}};
  for (const Case& c : cases) EXPECT_EQ(IsHexBelowTargetRow(c.hex), c.below) << c.hex.x << "," << c.hex.y;
}

}  // namespace
}  // namespace qv
