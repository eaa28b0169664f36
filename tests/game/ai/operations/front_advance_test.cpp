#include "game/ai/operations/front_advance.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/operations/army_objective_chains.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIFrontAdvanceTest : public GameTest {
 protected:
  AIFrontAdvanceTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1941, 8, 20);
  }
};

TEST_F(AIFrontAdvanceTest, TheFrontTouchesTheEnemyBesideTheTargetAndStopsAtIt) {
  const UnitId hq = AddHq("9th Army", kSideAxis, {105, 120}, kHqArmy);
  gFrontRecords[1].hq = hq;
  gUnits[hq].front = 1;
  AddDivision(kSideAxis, {110, 120}, hq);
  for (int y = 110; y < 140; ++y) gSupplyTrace[Hex{120, y}] = 1'000;  // the enemy's line is on its network
  RebuildHexStacks();

  const Hex target{120, 120};
  AIAdvanceFrontAlongPath({110, 120}, target, 1);

  EXPECT_EQ(gGame.frontStopHex[kSideAxis][1], target);
  const Hex contact = gGame.frontContactHex[kSideAxis][1];
  EXPECT_EQ(MapHexSteps(contact, target), 1);
  EXPECT_EQ(HexController(contact), kSideAxis);
  EXPECT_EQ(gAICurrentFront, 1);
}

TEST_F(AIFrontAdvanceTest, NoLineTargetIsChosenBeforeTurnTenUntil1943) {
  const UnitId hq = AddHq("9th Army", kSideAxis, {105, 125}, kHqArmy);
  gGame.turn = 9;
  EXPECT_FALSE(AIPickLineTargetForHQ({110, 125}, hq));
}

// The armies of the north exist only on a map that reaches far enough north; the panzer group needs the most room.
TEST_F(AIFrontAdvanceTest, TheNorthernArmiesAdvanceOnlyWhereTheMapReachesThem) {
  struct Case {
    int northEdge;
    bool armies;
    bool panzerGroup;
  };
  for (const Case c : {Case{99, true, true}, Case{100, true, false}, Case{120, true, false}, Case{121, false, false}}) {
    ResetTestGame();
    AddCostTables();
    AddLand({100, 110}, {140, 140}, kSideAxis);
    gGame.side = kSideAxis;
    SetDate(1941, 7, 1);
    gGame.mapLimits.north = static_cast<std::uint16_t>(c.northEdge);
    gGame.mapLimits.south = 130;
    const UnitId armies[] = {
        AddHq("18th Army", kSideAxis, {105, 115}, kHqArmy), AddHq("4th Panzer Group", kSideAxis, {106, 115}, kHqArmy),
        AddHq("16th Army", kSideAxis, {107, 115}, kHqArmy), AddHq("9th Army", kSideAxis, {108, 115}, kHqArmy)};
    for (int i = 0; i < 4; ++i) gUnits[armies[i]].front = i + 1;
    RebuildHexStacks();

    RunAxisArmyObjectiveChains();

    EXPECT_EQ(gFrontRecords[1].hq == armies[0], c.armies) << c.northEdge;
    EXPECT_EQ(gFrontRecords[2].hq == armies[1], c.panzerGroup) << c.northEdge;
    EXPECT_EQ(gFrontRecords[3].hq == armies[2], c.armies) << c.northEdge;
    EXPECT_EQ(gFrontRecords[4].hq == armies[3], c.armies) << c.northEdge;
  }
}

}  // namespace
}  // namespace qv
