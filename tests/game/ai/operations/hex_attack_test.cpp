/*
 * Checks two side effects of the AI's attack on a hex: the marks that reserve defenders for one
 * attack, and the side's ground support flag. Preparing an attack with a small multiplier commits
 * the defenders, and a later preparation can be refused because of it until the marks are cleared.
 * A fort hex on the attacker's network is handled apart in both routines.
 */
#include "game/ai/operations/hex_attack.h"

#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A Soviet division on (120, 120), at the edge of Soviet ground, with an Axis division next to it.
class AIHexAttackTest : public GameTest {
 protected:
  AIHexAttackTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
    AddDivision(kSideAxis, {119, 120});
    defender_ = AddDivision(kSideSoviet, target_);
    // The stacks are rebuilt after units are added, here and again when a second defender arrives.
    RebuildHexStacks();
    ClearAIUnitCommitFlags();
  }

  const Hex target_{120, 120};
  UnitId defender_ = 0;
};

TEST_F(AIHexAttackTest, AModestPreparationTakesTheDefendersForItselfUntilTheMarksAreCleared) {
  AIPrepareHexAttack(target_, 0, 4, false);
  EXPECT_FALSE(gAIUnitCommitted[defender_]) << "a multiplier of 4 or more marks nobody";
  AIPrepareHexAttack(target_, 0, 1, false);
  EXPECT_TRUE(gAIUnitCommitted[defender_]);
  const UnitId second = AddDivision(kSideSoviet, target_);
  RebuildHexStacks();
  // The new division is still unmarked, so one committed defender in the hex is enough for the
  // refusal.
  EXPECT_FALSE(AIPrepareHexAttack(target_, 0, 1, true)) << "its defender is already another attack's target";
  ClearAIUnitCommitFlags();
  AIPrepareHexAttack(target_, 0, 2, false);
  EXPECT_TRUE(gAIUnitCommitted[second]);
}

TEST_F(AIHexAttackTest, TheGroundSupportFlagIsSetAfterEveryAttemptExceptOnAFortHex) {
  gGame.groundSupport[kSideAxis] = false;
  AIAttackHexIfAble(target_, 0, 0, false);
  EXPECT_TRUE(gGame.groundSupport[kSideAxis]);
  gGame.groundSupport[kSideAxis] = false;
  // The class is set on the unit's type, so it holds for each unit of that type and not just for
  // this defender.
  gObList[gUnits[defender_].type].obClass = kToeClassCityFort;
  gSupplyTrace(120, 120) = 1000;
  AIAttackHexIfAble(target_, 0, 0, false);
  EXPECT_FALSE(gGame.groundSupport[kSideAxis]);
  EXPECT_FALSE(AIPrepareHexAttack(target_, 0, 1, true)) << "a fort on the side's own network is never prepared";
}

}  // namespace
}  // namespace qv
