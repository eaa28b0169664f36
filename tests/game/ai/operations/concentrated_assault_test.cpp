/*
 * Tests the list of attack candidates and the conditions under which a concentrated assault is
 * refused. The list is a global array with a separate count, so it is cleared before use. The
 * refusal test changes one obstacle at a time and ends by checking that the attacker has not
 * moved.
 */
#include "game/ai/operations/concentrated_assault.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/operations/attack_candidates.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AIConcentratedAssaultTest : public GameTest {
 protected:
  AIConcentratedAssaultTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
  }

  // Runs even when a test stops early, so the global flag cannot leak into the next one.
  void TearDown() override { gSovietFrontAttackRunning = false; }
};

TEST_F(AIConcentratedAssaultTest, TheWeakestRankedCandidateIsDroppedFirstOfEquals) {
  ClearAttackCandidates();
  for (const auto& [rank, value] : {std::pair{1, 50}, {2, 20}, {0, 5}, {3, 20}, {4, 10}}) {
    AddAttackCandidate({.unit = 1, .value = value, .rank = rank});
  }
  // Among the first four entries the ranked values are 50, 20 and 20; the 5 has rank 0 and is
  // ignored. The tie goes to index 1, which loses its rank but keeps its place in the list.
  DropWeakestRankedCandidate(4);  // the fifth entry lies beyond the count
  EXPECT_EQ(gAttackCandidates[1].rank, 0);
  EXPECT_EQ(gAttackCandidates[3].rank, 3);
  EXPECT_EQ(gAttackCandidates[2].rank, 0) << "an unranked entry stays as it is";
  DropWeakestRankedCandidate(5);
  EXPECT_EQ(gAttackCandidates[4].rank, 0);
  ClearAttackCandidates();
  EXPECT_EQ(gAttackCandidateCount, 0);
  EXPECT_EQ(gAttackCandidates[0].value, 0);
}

TEST_F(AIConcentratedAssaultTest, NoAssaultIsMadeOnAnEmptyOrFortifiedHexOrDuringTheSovietFrontAttacks) {
  const Hex target{120, 120};
  const UnitId attacker = AddDivision(kSideAxis, {117, 120});
  RebuildHexStacks();
  EXPECT_FALSE(AIConcentratedAssault(target, 0, true)) << "no enemy on the hex";
  const UnitId fort = AddDivision(kSideSoviet, target);
  gObList[gUnits[fort].type].obClass = kToeClassCityFort;
  RebuildHexStacks();
  EXPECT_FALSE(AIConcentratedAssault(target, 0, true));
  // The class belongs to the template, not to the unit. It is put back so that the Soviet refusals
  // below cannot come from a fort.
  gObList[gUnits[fort].type].obClass = kToeClassCombat;
  gGame.side = kSideSoviet;
  gSovietFrontAttackRunning = true;
  EXPECT_FALSE(AIConcentratedAssaultEntry({117, 120}, 0, true));
  gSovietFrontAttackRunning = false;
  gAIMotorizedAllowance = -1;
  EXPECT_FALSE(AIConcentratedAssault({117, 120}, 0, true)) << "the Soviet side waits while its armour is held";
  EXPECT_EQ(gUnits[attacker].hex(), (Hex{117, 120}));
}

}  // namespace
}  // namespace qv
