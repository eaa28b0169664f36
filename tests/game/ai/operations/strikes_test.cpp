#include "game/ai/operations/strikes.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIStrikes : public BattlefieldTest {
 protected:
  AIStrikes() {
    gGame.side = kSideAxis;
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
  const int first = AllocateBattleRecord();

  AIAttackHexFromHex(kTarget, kStart, kSideAxis, 0);

  EXPECT_FALSE(gBattles[first].IsFree());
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
  gGame.battleAttackers.Clear();
  const int record = AllocateBattleRecord();
  // The hex is held by the side already: nothing happens.
  AIAttackHexFromHexIfStronger(kStart, kStart, 0, 1);
  EXPECT_EQ(gGame.battleAttackers.Size(), 0);
  AIAttackHexFromHexIfStronger(kTarget, kStart, 0, 1);
  EXPECT_FALSE(gBattles[record].IsFree());
}

TEST_F(AIStrikes, CandidatesWithoutValueAreRankedInTurnOnTheFirstEntry) {
  gAttackCandidates.clear();
  RankAttackCandidates(3, 1);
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
  EXPECT_EQ(gCurrentAttackHq, army[kSideAxis]);
}

TEST_F(AIStrikes, AReserveTwoHexesOffCountsOnlyAgainstADeliberateAttack) {
  const UnitId reserve = AddDivisions(kSideSoviet, {kTarget.x + 2, kTarget.y}, 1).front();
  gGame.unitStatus[reserve] = UnitStatus::Reserve;
  gUnits[reserve].cur = 0;  // too spent to come by its move points
  gGame.attackKind = AttackKind::Deliberate;
  EXPECT_GT(ReserveStrengthNearHex(kTarget, kSideSoviet), 0);
  gGame.attackKind = AttackKind::Hasty;
  EXPECT_EQ(ReserveStrengthNearHex(kTarget, kSideSoviet), 0);
  EXPECT_EQ(ReserveStrengthNearHex(kTarget, kSideAxis), 0);
}

TEST_F(AIStrikes, AnEnemyReserveComesWithinFiveHexesAndHalfItsPoints) {
  const UnitId reserve = AddDivisions(kSideSoviet, {kTarget.x + 4, kTarget.y}, 1).front();
  gGame.unitStatus[reserve] = UnitStatus::Reserve;
  gUnits[reserve].cur = 10;
  EXPECT_FALSE(EnemyReserveCanReachHex(kStart)) << "5 hexes off";
  gUnits[reserve].x -= 1;
  EXPECT_TRUE(EnemyReserveCanReachHex(kStart));
  gUnits[reserve].cur = 7;
  EXPECT_FALSE(EnemyReserveCanReachHex(kStart));
}

TEST_F(AIStrikes, AHexIsOutgunnedWhenReadyEnemiesHaveTwiceItsDefence) {
  AddDivisions(kSideSoviet, kTarget, 3);
  const UnitId alone = AddDivisions(kSideAxis, kStart, 1).front();
  gGame.attackKind = AttackKind::Hasty;
  EXPECT_TRUE(IsHexOutgunnedByNeighbours(kStart, kSideAxis));
  AddDivisions(kSideAxis, kStart, 2);
  EXPECT_FALSE(IsHexOutgunnedByNeighbours(kStart, kSideAxis));
  EXPECT_GT(alone, 0);
}

}  // namespace
}  // namespace qv
