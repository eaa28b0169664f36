/*
 * Tests the advance of a front towards a target hex and two cases in which armies get no new goal.
 * An advance leaves its result in gGame, as a contact hex and a stop hex per side and front, and
 * sets gAICurrentFront, so the tests read those instead of a return value.
 */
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
  // The record and the HQ's front number have to agree, since each refers to the other.
  gFrontRecords[1].hq = hq;
  gUnits[hq].front = 1;
  AddDivision(kSideAxis, {110, 120}, hq);
  for (int y = 110; y < 140; ++y) gSupplyTrace[Hex{120, y}] = 1'000;  // the enemy's line is on its network
  RebuildHexStacks();

  const Hex target{120, 120};
  AIAdvanceFrontAlongPath({110, 120}, target, 1);

  EXPECT_EQ(gGame.frontStopHex[kSideAxis][1], target);
  const Hex contact = gGame.frontContactHex[kSideAxis][1];
  // The contact hex is checked by its properties, one step from the target and held by the Axis,
  // because several hexes would fit.
  EXPECT_EQ(MapHexSteps(contact, target), 1);
  EXPECT_EQ(HexController(contact), kSideAxis);
  EXPECT_EQ(gAICurrentFront, 1);
}

TEST_F(AIFrontAdvanceTest, NoLineTargetIsChosenBeforeTurnTenUntil1943) {
  const UnitId hq = AddHq("9th Army", kSideAxis, {105, 125}, kHqArmy);
  gGame.turn = 9;
  EXPECT_FALSE(AIPickLineTargetForHQ({110, 125}, hq));
}

// On a map without a line to trace the re-planning gives the armies no front, and their chains are skipped.
TEST_F(AIFrontAdvanceTest, ArmiesWithoutAFrontKeepToTheirPlaces) {
  // Laid over the fixture's Soviet half, this leaves one side owning all the land and so no line
  // between the two.
  AddLand({100, 110}, {140, 140}, kSideAxis);
  SetDate(1941, 7, 1);
  gGame.mapLimits.north = 99;
  gGame.mapLimits.south = 130;
  const UnitId army = AddHq("18th Army", kSideAxis, {105, 115}, kHqArmy);
  RebuildHexStacks();

  RunAxisArmyObjectiveChains();

  EXPECT_EQ(gUnits[army].hex(), (Hex{105, 115}));
  EXPECT_EQ(gUnits[army].front, 0);
}

}  // namespace
}  // namespace qv
