/*
 * Tests when the computer's front attacks run and the measures they rest on: the strength ratio at
 * a point, and whether a front has units with enough moves. The fixture plays the Soviet side on a
 * cleared front picture.
 */
#include "game/ai/operations/front_attacks.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "support/battlefield_fixture.h"

namespace qv {
namespace {

class AIFrontAttacks : public BattlefieldTest {
 protected:
  AIFrontAttacks() {
    gGame.side = kSideSoviet;
    ClearFrontPicture();
  }
};

TEST_F(AIFrontAttacks, TheFrontAttacksKeepToTheirSeason) {
  struct Case {
    int year, month, day;
    bool attacks;
  };
  for (const Case& date : {Case{1941, 7, 14, false}, Case{1941, 7, 15, true}, Case{1943, 4, 10, false},
                           Case{1945, 4, 10, true}, Case{1943, 5, 10, false}, Case{1944, 5, 10, true}}) {
    SetDate(date.year, date.month, date.day);
    // Reset for each date, because a mode of 8 is the sign that the attacks ran and would
    // otherwise carry over from the case before.
    gAIAttackMode = 0;
    RunFrontAttacks();
    EXPECT_EQ(gAIAttackMode == 8, date.attacks) << date.year << "-" << date.month << "-" << date.day;
    EXPECT_FALSE(gAIFrontAttackRunning);
  }
}

TEST_F(AIFrontAttacks, ThePointRatioWeighsBothSidesAndNeverDividesByZero) {
  gGame.side = kSideAxis;
  EXPECT_EQ(FrontPointAttackRatio(kStart), 0);
  // No Soviet division is placed, so the enemy's share of the ratio is empty. The spent unit
  // counts 1, and the ratio must come out as 1.
  const UnitId spent = AddDivisions(kSideAxis, kStart, 1).front();
  gUnits[spent].cur = 1;
  ComputeAIUnitStrengths();
  EXPECT_EQ(HexSideStrengthValue(kStart, kSideAxis, false), 1) << "a spent unit counts 1";
  EXPECT_GT(HexSideStrengthValue(kStart, kSideAxis, true), 0);
  EXPECT_EQ(FrontPointAttackRatio(kStart), 1);
}

TEST_F(AIFrontAttacks, AFrontIsReadyWhileOneOfItsUnitsHasMovesLeft) {
  const UnitId unit = AddDivisions(kSideSoviet, kTarget, 1).front();
  const UnitId hq = corps[kSideSoviet];
  gUnits[unit].cur = 4;  // the minimum of 2, + 1, is not enough above
  EXPECT_TRUE(HasReadyUnitOfFront(hq, 0));
  gUnits[unit].cur = 3;
  EXPECT_FALSE(HasReadyUnitOfFront(hq, 0));
  EXPECT_TRUE(HasReadyUnitOfFront(hq, 2)) << "3 is above 2 and the clear weather";
  // With 3 moves even the neighbouring hex is out of range; with 5 it is within reach.
  EXPECT_FALSE(HasFrontUnitInRange(hq, {kTarget.x + 1, kTarget.y}));
  gUnits[unit].cur = 5;
  EXPECT_TRUE(HasFrontUnitInRange(hq, {kTarget.x + 1, kTarget.y}));
}

}  // namespace
}  // namespace qv
