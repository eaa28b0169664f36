/*
 * Exercises how the computer holds, thins, garrisons, reinforces and enters hexes. The fixture
 * gives the Axis a networked strip with one corps and its leader, facing a single Soviet division
 * at (125, 120). Tests add divisions under that corps, call one operation and read the outcome
 * from positions, remaining moves and AI status. Where units are picked by strength, thinned,
 * garrisoned or reinforced, ComputeAIUnitStrengths has to run first, since it fills the ratings.
 * Status carries over between calls: a tasked unit is no longer picked, and a locked one no longer
 * advances.
 */
#include "game/ai/core/hex_holding.h"

#include <tuple>

#include "game/ai/core/area_sweep.h"
#include "game/ai/core/move_into_hex.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/core/unit_movement.h"
#include "game/ai/core/unit_questions.h"
#include "game/ai/grids.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/rules/move/placement.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground on the network up to column 119, Soviet ground from 120.
class AIHexHoldingTest : public GameTest {
 protected:
  AIHexHoldingTest() {
    AddCostTables();
    AddLand({100, 110}, {119, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    TraceNetwork({100, 110}, {140, 140}, 2000);
    // The side's own flood, without which an Axis unit counts as cut off.
    for (int x = 100; x <= 119; ++x) {
      for (int y = 110; y <= 140; ++y) gAINetworkGrid(x, y) = 1000;
    }
    gGame.side = kSideAxis;
    gGroundTypes[kRifleSquadClass].combatValue = 100;
    corps_ = AddHq("Corps", kSideAxis, {101, 111});
    AddLeader("General", kNationGermany, corps_, 8);
    AddDivision(kSideSoviet, {125, 120});
  }

  // Every division made here hangs under corps_, and so under the leader the constructor gave it.
  UnitId Division(Hex hex) { return AddDivision(kSideAxis, hex, corps_); }

  UnitId corps_ = 0;
};

TEST_F(AIHexHoldingTest, HeldUnitsStayAndTheUnmovedArePrepared) {
  const UnitId fresh = Division({110, 120});
  const UnitId moved = Division({110, 120});
  const UnitId locked = Division({110, 120});
  gUnits[moved].moved = 3;
  SetAIUnitStatus(locked, UnitStatus::AiLocked);
  // Both free units lose their moves and become AiTasked, but only the one with moved at 0 gets
  // full preparation. The locked unit keeps its status and its 16 moves.
  HoldUnitsInHex({110, 120});
  EXPECT_EQ(std::tuple(AIUnitStatus(fresh), gUnits[fresh].cur, gUnits[fresh].comPrep),
            std::tuple(UnitStatus::AiTasked, 0, 100));
  EXPECT_EQ(std::tuple(AIUnitStatus(moved), gUnits[moved].cur), std::tuple(UnitStatus::AiTasked, 0));
  EXPECT_NE(gUnits[moved].comPrep, 100);
  EXPECT_EQ(std::tuple(AIUnitStatus(locked), gUnits[locked].cur), std::tuple(UnitStatus::AiLocked, 16));
}

TEST_F(AIHexHoldingTest, TwoUnitsAreNeverThinnedAndTheHqLeavesAThirdFirst) {
  Division({110, 120});
  Division({110, 120});
  ComputeAIUnitStrengths();
  AIThinStackInHex({110, 120}, kSideAxis, 0);
  EXPECT_EQ(gUnits[corps_].hex(), (Hex{101, 111}));

  // The corps makes a third unit in the hex, one more than the pair that was left alone above, so
  // now something has to leave.
  MoveUnitToHex(corps_, {110, 120});
  AIThinStackInHex({110, 120}, kSideAxis, 0);
  EXPECT_NE(gUnits[corps_].hex(), (Hex{110, 120}));
  // At full strength and in good heart it goes to the reserve rather than to refit.
  EXPECT_EQ(AIUnitStatus(corps_), UnitStatus::Reserve);
}

TEST_F(AIHexHoldingTest, PickersTakeTheStrongestForItsDistanceOrNone) {
  // Only the corps and the Soviet division exist so far and neither qualifies, so the answer is id
  // 0, which means no unit.
  EXPECT_EQ(PickUnitForHexByStrength({110, 120}, 0, 9), 0);
  const UnitId near = Division({108, 120});
  const UnitId far = Division({102, 120});
  ComputeAIUnitStrengths();
  // The two divisions are built alike, so distance decides: 2 columns against 8.
  EXPECT_EQ(PickUnitForHexByStrength({110, 120}, 0, 1), near);
  // Tasking the nearer unit takes it out of the choice, which leaves the one 8 columns away.
  SetAIUnitStatus(near, UnitStatus::AiTasked);
  EXPECT_EQ(PickUnitForHexByStrength({110, 120}, 0, 1), far);
  EXPECT_EQ(PickUnitForHexByDistance({110, 120}, 0, 1), far);
  // Picking is more than a query: the chosen unit ends up with the hex as its target in tx and ty.
  EXPECT_EQ(std::tuple(gUnits[far].tx, gUnits[far].ty), std::tuple(110, 120));
}

TEST_F(AIHexHoldingTest, TheNearestFreeUnitIsTakenAtOnceOnlyWithMotorizedAllowance) {
  const UnitId far = Division({103, 120});
  const UnitId near = Division({108, 120});
  gAIMotorizedAllowance = 1;
  // The farther division was added first. With an allowance of 1 the search settles for it at
  // once, and with 0 it goes on to compare distances and finds the one 2 columns away.
  EXPECT_EQ(FindNearestFreeUnitForHex({110, 120}, 0, 1, false, 0), far);
  gAIMotorizedAllowance = 0;
  EXPECT_EQ(FindNearestFreeUnitForHex({110, 120}, 0, 1, false, 0), near);
}

TEST_F(AIHexHoldingTest, FreedomToMoveFollowsStatusAndAllowances) {
  const UnitId id = Division({110, 120});
  gAIMotorizedAllowance = 1;
  gAIAttackMode = 0;
  EXPECT_TRUE(IsUnitFreeForAIMove(id));
  SetAIUnitStatus(id, UnitStatus::Reserve);
  EXPECT_FALSE(IsUnitFreeForAIMove(id));
  // A reserve is refused in attack mode 0 and free in mode 3, with nothing else changed between
  // the two checks.
  gAIAttackMode = 3;
  EXPECT_TRUE(IsUnitFreeForAIMove(id));
  gUnits[id].motorized = 1;
  gAIMotorizedAllowance = -1;
  EXPECT_FALSE(IsUnitFreeForAIMove(id));
  // The allowance goes back to 1 so that the refusal that follows can come only from the Static
  // status.
  gAIMotorizedAllowance = 1;
  SetAIUnitStatus(id, UnitStatus::Static);
  EXPECT_FALSE(IsUnitFreeForAIMove(id));
}

TEST_F(AIHexHoldingTest, TheSafestHexLiesAwayFromTheEnemy) {
  const Hex safest = FindSafestHexNear({115, 120}, kSideAxis);
  EXPECT_EQ(safest, (Hex{114, 119}));
  // (0, 0) means that no hex was found: (130, 120) lies ten columns inside Soviet ground.
  EXPECT_EQ(FindSafestHexNear({130, 120}, kSideAxis), (Hex{0, 0}));
}

TEST_F(AIHexHoldingTest, AFitUnitHasItsOBAndEnoughOfItsTOE) {
  const UnitId id = Division({110, 120});
  EXPECT_TRUE(IsUnitFitForDuty(id, 90));
  gUnits[id].routed = 1;
  // The required share is 0 here, so it is the rout alone that makes the unit unfit.
  EXPECT_FALSE(IsUnitFitForDuty(id, 0));
}

TEST_F(AIHexHoldingTest, AnAdvanceMarchesTowardTheHexAsFarAsItsMovesGo) {
  const UnitId id = Division({104, 120});
  AIAdvanceUnitTo(id, {108, 120});
  EXPECT_EQ(gUnits[id].hex(), (Hex{108, 120}));

  const UnitId tired = Division({104, 124});
  // One move cannot cover the 8 hexes to column 112, so the unit must stop on the way with nothing
  // left.
  gUnits[tired].cur = 1;
  AIAdvanceUnitTo(tired, {112, 124});
  EXPECT_GT(gUnits[tired].x, 104);
  EXPECT_LT(gUnits[tired].x, 112);
  EXPECT_EQ(gUnits[tired].cur, 0);

  SetAIUnitStatus(id, UnitStatus::AiLocked);
  // The order would take the unit back to where it began; being locked, it ignores it and stays at
  // (108, 120).
  AIAdvanceUnitTo(id, {104, 120});
  EXPECT_EQ(gUnits[id].hex(), (Hex{108, 120}));
}

TEST_F(AIHexHoldingTest, AnHqIsPulledOutOfAHexButTheDivisionsStay) {
  const UnitId division = Division({110, 120});
  MoveUnitToHex(corps_, {110, 120});
  gAIPosture = 0;
  AIPullUnitsOutOfHex({110, 120}, kSideAxis, 1);
  EXPECT_NE(gUnits[corps_].hex(), (Hex{110, 120}));
  EXPECT_EQ(gUnits[division].hex(), (Hex{110, 120}));
}

TEST_F(AIHexHoldingTest, AMoveIntoAHexRefusesClosedHexesAndFrozenUnits) {
  const UnitId id = Division({110, 120});
  // Closing the hex in the cache is enough to refuse the move, though the ground is Axis and two
  // columns away.
  gAINoGoCache(112, 120) = true;
  EXPECT_FALSE(AIMoveUnitInto(id, {112, 120}));
  gUnits[id].frozen = 1;
  EXPECT_FALSE(AIMoveUnitInto(id, {111, 120}));
  EXPECT_EQ(gUnits[id].hex(), (Hex{110, 120}));
  gUnits[id].frozen = 0;
  EXPECT_TRUE(AIMoveUnitInto(id, {111, 120}));
  // (112, 120) is still closed, but a closed hex on the straight line does not stop a move to one
  // beyond it.
  EXPECT_TRUE(AIMoveUnitInto(id, {114, 120}));
}

TEST_F(AIHexHoldingTest, AnAreaSweepTakesEmptyEnemyHexesAlongTheFront) {
  AddLand({120, 118}, {124, 118}, kSideSoviet);
  const UnitId id = Division({118, 118});
  gAIPosture = 1;
  AIAreaOperation({120, 118}, {121, 119}, false, 0, 0);
  EXPECT_EQ(gUnits[id].hex(), (Hex{120, 118}));
  // The sweep also leaves shared state behind, the motorized allowance at 4 and the side's ground
  // support switched on, which later steps of the turn will see.
  EXPECT_EQ(gAIMotorizedAllowance, 4);
  EXPECT_TRUE(gGame.groundSupport[kSideAxis]);
}

TEST_F(AIHexHoldingTest, AGarrisonIsBroughtOnlyNearTheEnemy) {
  const UnitId id = Division({104, 120});
  ComputeAIUnitStrengths();
  // The enemy division stands at (125, 120), 21 hexes from column 104.
  AIGarrisonHex({104, 124}, false);
  EXPECT_EQ(gUnits[id].hex(), (Hex{104, 120}));
  // This hex is 15 columns from the enemy, near enough for a garrison; the unit that arrives is
  // locked there.
  AIGarrisonHex({110, 120}, true);
  EXPECT_EQ(gUnits[id].hex(), (Hex{110, 120}));
  EXPECT_EQ(AIUnitStatus(id), UnitStatus::AiLocked);
}

TEST_F(AIHexHoldingTest, AHexFarEnoughFromTheEnemyIsOnlyGarrisoned) {
  const UnitId first = Division({108, 120});
  const UnitId second = Division({108, 121});
  ComputeAIUnitStrengths();
  // Enemy units 15 rings away: at or beyond 10 the hex is left with its garrison.
  EXPECT_EQ(AIReinforceHex({110, 120}, 0, 10), 10);
  EXPECT_EQ(gUnits[first].hex(), (Hex{110, 120}));
  EXPECT_EQ(gUnits[second].hex(), (Hex{108, 121}));
  // Nearer than 20 rings the hex is reinforced, but one unit is enough beyond 14 rings.
  EXPECT_EQ(AIReinforceHex({110, 120}, 0, 20), 1);
  // The unit brought in by the first call already stands in the hex and is the one unit needed, so
  // the second division stays at home.
  EXPECT_EQ(gUnits[second].hex(), (Hex{108, 121}));
  EXPECT_EQ(AIUnitStatus(first), UnitStatus::AiTasked);
}

}  // namespace
}  // namespace qv
