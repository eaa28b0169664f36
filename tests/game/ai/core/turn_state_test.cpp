/*
 * Checks the values the computer sets up for a side's turn: its posture, the unit ratings behind
 * it, the phase marks on units and the counters that are reset. SetAIPosture looks at the date,
 * the scenario and the posture floor, and weighs the strengths of the two sides when those do not
 * settle it. These values live in globals, so tests set the date, the floor or an old posture
 * before the call.
 */
#include "game/ai/core/turn_state.h"

#include <tuple>

#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AITurnStateTest : public GameTest {};

TEST_F(AITurnStateTest, PostureFollowsTheCalendarBeforeStrength) {
  struct Case {
    Date date;
    Side side;
    int posture;
  };
  // The late-November lull comes before the Axis date rules; spring mud before all strength counts.
  for (const Case& c : {Case{{1941, 11, 24}, kSideAxis, 1},
                        {{1941, 11, 20}, kSideAxis, 6},
                        {{1942, 4, 10}, kSideSoviet, 1},
                        {{1942, 11, 16}, kSideAxis, 0},
                        {{1944, 2, 1}, kSideAxis, 0}}) {
    SetDate(c.date.year, c.date.month, c.date.day);
    // None of the cases expects 5, so a call that left the old posture in place would fail.
    gAIPosture = 5;
    SetAIPosture(c.side);
    EXPECT_EQ(gAIPosture, c.posture) << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST_F(AITurnStateTest, KnownScenarioSetsEachSidesPosture) {
  SetDate(1943, 7, 5);
  // For this scenario id the posture is fixed by side, 1 for the Axis and 8 for the Soviet side on
  // the same date.
  gGame.scenarioAiId = 106;
  SetAIPosture(kSideAxis);
  EXPECT_EQ(gAIPosture, 1);
  SetAIPosture(kSideSoviet);
  EXPECT_EQ(gAIPosture, 8);
}

TEST_F(AITurnStateTest, EarlySovietPostureIsItsFloor) {
  SetDate(1941, 8, 1);
  // The floor is what comes out as the posture in August 1941, so a floor of 1 gives 1.
  gAIPostureFloor = 1;
  SetAIPosture(kSideSoviet);
  EXPECT_EQ(gAIPosture, 1);
}

TEST_F(AITurnStateTest, AWeakSideStaysOnTheDefensiveAndTheTotalsAreHandicapped) {
  AddLand({100, 110}, {140, 140}, kSideAxis);
  const UnitId axis = AddDivision(kSideAxis, {110, 120});
  const UnitId soviet = AddDivision(kSideSoviet, {130, 120});
  SetDate(1942, 7, 1);
  // With the floor at 0 it cannot raise the result and hide a weak side's posture.
  gAIPostureFloor = 0;
  SetAIPosture(kSideSoviet);
  // Equal divisions: the Soviet total is quartered before 1942-11, so 25 - 40 and 2 x -20 men points stay far
  // below 75.
  EXPECT_EQ(gAIPosture, 0);
  // ComputeAIUnitStrengths is not called in this test: the ratings and both totals are read as
  // SetAIPosture left them.
  EXPECT_EQ(AIAxisStrengthTotal(), gAIUnitTable[axis].attack);
  EXPECT_EQ(AIOtherStrengthTotal(), gAIUnitTable[soviet].attack / 4);
}

TEST_F(AITurnStateTest, OnlyTheSidesPhaseMarksAreCleared) {
  AddLand({100, 110}, {140, 140}, kSideAxis);
  const UnitId first = AddDivision(kSideAxis, {110, 120});
  const UnitId second = AddDivision(kSideAxis, {111, 120});
  const UnitId tasked = AddDivision(kSideAxis, {112, 120});
  const UnitId enemy = AddDivision(kSideSoviet, {130, 120});
  SetAIUnitStatus(first, UnitStatus::AiFirstMark);
  SetAIUnitStatus(second, UnitStatus::AiSecondMark);
  SetAIUnitStatus(tasked, UnitStatus::AiTasked);
  SetAIUnitStatus(enemy, UnitStatus::AiFirstMark);
  // Clearing goes by side and by status: both Axis phase marks vanish, while the tasked Axis unit
  // and the marked Soviet one keep theirs.
  ClearAIOrderStates(kSideAxis);
  EXPECT_EQ(std::tuple(AIUnitStatus(first), AIUnitStatus(second), AIUnitStatus(tasked), AIUnitStatus(enemy)),
            std::tuple(UnitStatus::None, UnitStatus::None, UnitStatus::AiTasked, UnitStatus::AiFirstMark));
}

TEST_F(AITurnStateTest, TheEndOfASidesTurnGivesBackTheMotorizedAllowance) {
  gAIMotorizedAllowance = 4;
  gAIPostureFloor = 1;
  ResetAITurnState();
  EXPECT_EQ(std::tuple(gAIMotorizedAllowance, gAIPostureFloor), std::tuple(1, 0));
}

TEST_F(AITurnStateTest, ProgressStepWrapsAtAHundred) {
  // The step is kept below 100, so 142 becomes 42.
  SetAIProgressStep(142);
  EXPECT_EQ(gGame.aiProgressStep, 42);
}

TEST_F(AITurnStateTest, StrengthKeepsThePartsOfTheRatingByGround) {
  AddLand({100, 110}, {140, 140}, kSideAxis);
  const UnitId corps = AddHq("Corps", kSideAxis, {105, 120});
  AddLeader("General", kNationGermany, corps, 8);
  gGroundTypes[kRifleSquadClass].combatValue = 100;
  const UnitId id = AddDivision(kSideAxis, {110, 120}, corps);
  ComputeAIUnitStrengths();
  const AIUnitValues& values = gAIUnitTable[id];
  EXPECT_GT(values.attack, 0);
  for (int k = 0; k < 3; ++k) EXPECT_GT(values.byTerrainClass[k], 0) << k;
  // A new rating overwrites the old one with zeros, so a routed unit does not keep the strength it
  // had before.
  gUnits[id].routed = 1;
  ComputeAIUnitStrengths();
  EXPECT_EQ(std::tuple(gAIUnitTable[id].attack, gAIUnitTable[id].defence, gAIUnitTable[id].byTerrainClass[0]),
            std::tuple(0, 0, 0));
}

TEST_F(AITurnStateTest, TheSingleValueWithPositionWeighsTheGroundWhereTheUnitIsSent) {
  AddLand({100, 110}, {140, 140}, kSideAxis);
  gGame.side = kSideSoviet;
  const UnitId corps = AddHq("Corps", kSideAxis, {105, 120});
  AddLeader("General", kNationGermany, corps, 8);
  gGroundTypes[kRifleSquadClass].combatValue = 100;
  const UnitId id = AddDivision(kSideAxis, {110, 120}, corps);
  const int anywhere = ComputeUnitAIDefenceStrength(id, false);
  ASSERT_GT(anywhere, 0);
  // On open ground without a fort the position adds nothing, so both forms of the call agree.
  EXPECT_EQ(ComputeUnitAIDefenceStrength(id, true), anywhere);

  // Fort 2 on a mountain: a multiplier of 6, from which the unit, cut off here, is no longer halved for it.
  gHexes(110, 120).terrain = kTerrainMountain;
  gHexControl(110, 120).fortPoints = 100;
  EXPECT_EQ(ComputeUnitAIDefenceStrength(id, false), anywhere);
  const int dugIn = ComputeUnitAIDefenceStrength(id, true);
  // The multiplier of 6, with the halving gone, makes about 6 x 2 = 12 times the plain value; the
  // bounds of 11 and 13 leave room for rounding.
  EXPECT_GT(dugIn, 11 * anywhere);
  EXPECT_LT(dugIn, 13 * anywhere);

  // A reserve counts where its order sends it, and stays where it is.
  gUnits[id].reserve = 1;
  // The target is plain ground without a fort, so the value falls back to the plain one although
  // the unit still stands on the fortified mountain.
  gGame.selectedStack.target = {115, 120};
  EXPECT_EQ(ComputeUnitAIDefenceStrength(id, true), anywhere);
  EXPECT_EQ(gUnits[id].hex(), (Hex{110, 120}));
}

}  // namespace
}  // namespace qv
