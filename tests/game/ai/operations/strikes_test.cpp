/*
 * Checks how the AI picks, ranks and carries out attacks from one hex on another, and how it
 * weighs reserves and stronger neighbours. The tests place divisions on the start and target hexes
 * of a shared battlefield, compute the AI strengths and call one routine. Whether a battle took
 * place is read from the battle records, and who took part from move points and the attacker list.
 */
#include "game/ai/operations/strikes.h"

#include <algorithm>

#include "engine/hex_grid.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_lists.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIStrikes : public BattlefieldTest {
 protected:
  AIStrikes() {
    gGame.side = kSideAxis;
    // This runs before a test has added its divisions, so tests that need their strengths compute
    // them again.
    ComputeAIUnitStrengths();
  }
};

TEST_F(AIStrikes, UnitsTooStrongForAStackGoInAloneUntilOneTakesTheHex) {
  // Nothing defends the hex in the planners' eyes, so every attacker is more than ten times as strong.
  const std::vector<UnitId> attackers = AddDivisions(kSideAxis, kStart, 2);
  const UnitId defender = AddDivisions(kSideSoviet, kTarget, 1).front();
  Weaken(defender, 30);
  gUnits[defender].detect = 9;
  TraceSupply();
  ComputeAIUnitStrengths();
  // Noted before the attack, so that the check below looks at the record the attack is expected to
  // fill.
  const int first = AllocateBattleRecord();

  AIAttackHexFromHex(kTarget, kStart, kSideAxis, 0);

  EXPECT_FALSE(gBattles[first].IsFree());
  // Fewer than 16 move points left marks a division that has paid for an attack. One or both may
  // have paid, but exactly one if the hex fell.
  const int paid = (gUnits[attackers[0]].cur < 16 ? 1 : 0) + (gUnits[attackers[1]].cur < 16 ? 1 : 0);
  EXPECT_GE(paid, 1);
  if (HexController(kTarget) == kSideAxis) {
    EXPECT_EQ(paid, 1) << "once the hex fell, the second was not needed";
  }
  EXPECT_EQ(gGame.battleAttackers.Size(), 0) << "no stack battle was set up";
}

TEST_F(AIStrikes, AStrikeWhenStrongerNeedsReadyStrengthAboveTheDefence) {
  AddDivisions(kSideAxis, kStart, 1);
  AddDivisions(kSideSoviet, kTarget, 1);
  ComputeAIUnitStrengths();
  // Emptied first, so that a size of 0 below can be put down to the refused strike.
  gGame.battleAttackers.Clear();
  const int record = AllocateBattleRecord();
  // The hex is held by the side already: nothing happens.
  AIAttackHexFromHexIfStronger(kStart, kStart, 0, 1);
  EXPECT_EQ(gGame.battleAttackers.Size(), 0);
  AIAttackHexFromHexIfStronger(kTarget, kStart, 0, 1);
  EXPECT_FALSE(gBattles[record].IsFree());
}

// The side's stacks around a hex, as the strike weighs them: each of its hexes counts its combat units and three.
int SupportAround(Hex hex) {
  int support = 0;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(hex, direction);
    // Two combat units in an Axis hex add 5, an empty Axis hex still adds 3, and other hexes add
    // nothing.
    if (HexController(next) == kSideAxis) support += ListSideCombatUnitsInHex(next, kSideAxis) + 3;
  }
  return support;
}

TEST_F(AIStrikes, AStrikeFromAHexGoesFirstAtTheEnemyNeighbourWithMostOfTheSideAroundIt) {
  // A bend in the line gives the start hex two enemy neighbours.
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(kStart, direction);
    if (HexController(next) == kSideAxis) {
      AddLand(next, next, kSideSoviet);
      break;
    }
  }
  // The list is in direction order, so its front is the neighbour a plain scan would meet first
  // and its back is the one that must win through support.
  std::vector<Hex> enemy;
  for (int direction = 0; direction < kHexDirections; ++direction) {
    const Hex next = HexNeighbor(kStart, direction);
    if (HexController(next) == kSideSoviet) enemy.push_back(next);
  }
  ASSERT_EQ(enemy.size(), 2U);
  const Hex first = enemy.front();
  const Hex backed = enemy.back();
  Hex support{};
  // A column of 0 means nothing has been found yet and keeps the loop going; the assertion below
  // stops the test if it stays so.
  for (int direction = 0; direction < kHexDirections && support.x == 0; ++direction) {
    const Hex next = HexNeighbor(backed, direction);
    // The hex must touch the backed target but not the first one, so that units added there raise
    // the support of only one. The start hex touches both and is left out.
    if (next != kStart && HexController(next) == kSideAxis && MapHexSteps(next, first) > 1) support = next;
  }
  ASSERT_GT(support.x, 0);
  AddDivisions(kSideAxis, kStart, 3);
  // Adds enough divisions to pass the other neighbour by one, and at least one: with 12 around the
  // first and 10 around the backed hex, 3 go in and make it 13.
  AddDivisions(kSideAxis, support, std::max(1, SupportAround(first) - SupportAround(backed) + 1));
  ASSERT_GT(SupportAround(backed), SupportAround(first));
  for (const Hex hex : {first, backed}) Weaken(AddDivisions(kSideSoviet, hex, 1).front(), 30);
  TraceSupply();
  ComputeAIUnitStrengths();
  const int record = AllocateBattleRecord();

  AIStrikeFromHex(kStart, kSideAxis, 0);

  ASSERT_FALSE(gBattles[record].IsFree());
  EXPECT_EQ((Hex{gBattles[record].x, gBattles[record].y}), backed) << "the neighbour first in direction order waits";
}

TEST_F(AIStrikes, CandidatesWithoutValueAreRankedInTurnOnTheFirstEntry) {
  gAttackCandidates.clear();
  RankAttackCandidates(3, 1);
  // With no values to compare, all three picks fall on entry 0, each writing over the rank before
  // it, so it ends at 3 and the others stay at 0.
  EXPECT_EQ(gAttackCandidates[0].rank, 3);
  EXPECT_EQ(gAttackCandidates[1].rank, 0);
  EXPECT_EQ(gAttackCandidates[2].rank, 0);
}

TEST_F(AIStrikes, CandidatesOfThePreviousPicksHqComeFirst) {
  const std::vector<UnitId> own = AddDivisions(kSideAxis, kStart, 2);
  const UnitId stranger = AddInfantryDivision(kSideAxis, kStart, army[kSideAxis]);
  gAttackCandidates.clear();
  // Attack value less travel cost: 50, 30 and 45. The units of no HQ would be favoured first, but all have one.
  gAttackCandidates[0] = {own[0], 60, 10, 0, 1, 0};
  gAttackCandidates[1] = {stranger, 50, 5, 0, 1, 0};
  gAttackCandidates[2] = {own[1], 40, 10, 0, 1, 0};
  RankAttackCandidates(3, 1);
  EXPECT_EQ(gAttackCandidates[0].rank, 1);
  EXPECT_EQ(gAttackCandidates[2].rank, 2) << "30 x 100 for sharing the corps beats 45";
  EXPECT_EQ(gAttackCandidates[1].rank, 3);
  // The stranger is ranked last, so the HQ remembered for the next pick is its own, the army.
  EXPECT_EQ(gCurrentAttackHq, army[kSideAxis]);
}

TEST_F(AIStrikes, AReserveTwoHexesOffCountsOnlyAgainstADeliberateAttack) {
  const UnitId reserve = AddDivisions(kSideSoviet, {kTarget.x + 2, kTarget.y}, 1).front();
  gGame.unitStatus[reserve] = UnitStatus::Reserve;
  gUnits[reserve].cur = 0;  // too spent to come by its move points
  gGame.attackKind = AttackKind::Deliberate;
  EXPECT_GT(ReserveStrengthNearHex(kTarget, kSideSoviet), 0);
  // Only the kind of attack changes here, so the drop to 0 is due to that alone.
  gGame.attackKind = AttackKind::Hasty;
  EXPECT_EQ(ReserveStrengthNearHex(kTarget, kSideSoviet), 0);
  EXPECT_EQ(ReserveStrengthNearHex(kTarget, kSideAxis), 0);
}

TEST_F(AIStrikes, AnEnemyReserveComesWithinFiveHexesAndHalfItsPoints) {
  const UnitId reserve = AddDivisions(kSideSoviet, {kTarget.x + 4, kTarget.y}, 1).front();
  gGame.unitStatus[reserve] = UnitStatus::Reserve;
  gUnits[reserve].cur = 10;
  EXPECT_FALSE(EnemyReserveCanReachHex(kStart)) << "5 hexes off";
  // At 5 hexes, half of 10 points would match the distance, yet the reserve was refused; one hex
  // nearer it counts.
  gUnits[reserve].x -= 1;
  EXPECT_TRUE(EnemyReserveCanReachHex(kStart));
  // Half of 7 is 3 in whole numbers, short of the 4 hexes to go, whereas half of 10 was enough.
  gUnits[reserve].cur = 7;
  EXPECT_FALSE(EnemyReserveCanReachHex(kStart));
}

TEST_F(AIStrikes, AHexIsOutgunnedWhenReadyEnemiesHaveTwiceItsDefence) {
  AddDivisions(kSideSoviet, kTarget, 3);
  const UnitId alone = AddDivisions(kSideAxis, kStart, 1).front();
  gGame.attackKind = AttackKind::Hasty;
  EXPECT_TRUE(IsHexOutgunnedByNeighbours(kStart, kSideAxis));
  // Three divisions against one are past twice the defence; three against three are not.
  AddDivisions(kSideAxis, kStart, 2);
  EXPECT_FALSE(IsHexOutgunnedByNeighbours(kStart, kSideAxis));
  EXPECT_GT(alone, 0);
}

}  // namespace
}  // namespace qv
