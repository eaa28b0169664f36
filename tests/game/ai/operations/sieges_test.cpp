/*
 * Checks when the AI declines to besiege a hex or to stage a strike. Each test places units,
 * rebuilds the hex stacks and then calls the routine, judging the outcome by its return value, the
 * unit positions and the motorized allowance.
 */
#include "game/ai/operations/sieges.h"

#include "game/ai/core/turn_state.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

class AISiegeTest : public GameTest {
 protected:
  AISiegeTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
  }
};

TEST_F(AISiegeTest, AHexWithAUnitStillPartlySuppliedIsNeverBesieged) {
  const UnitId enemy = AddDivision(kSideSoviet, {125, 120});
  RebuildHexStacks();
  // A siege that gets under way leaves the allowance at 1, as the next test shows, so an untouched
  // 3 proves the early return.
  gAIMotorizedAllowance = 3;
  for (const int supply : {1, 99}) {
    gUnits[enemy].inSupply = static_cast<std::uint8_t>(supply);
    EXPECT_EQ(AISiegeEnemyHex({125, 120}), 0);
    EXPECT_EQ(gAIMotorizedAllowance, 3) << "the siege never started";
  }
}

TEST_F(AISiegeTest, AnIslandWithoutUsableNeighboursIsLeftAloneWithTheAllowanceBackAtOne) {
  AddSea({123, 117}, {128, 124});
  // The island must be laid after the sea, which covers the same hexes. Two columns of sea then
  // remain on its west and east sides and three rows on the others.
  AddLand({125, 120}, {126, 121}, kSideSoviet);
  const UnitId enemy = AddDivision(kSideSoviet, {125, 120});
  gUnits[enemy].inSupply = 0;
  RebuildHexStacks();
  gAIMotorizedAllowance = 3;
  EXPECT_EQ(AISiegeEnemyHex({125, 120}), 0);
  EXPECT_EQ(gAIMotorizedAllowance, 1);
  EXPECT_EQ(gUnits[enemy].hex(), (Hex{125, 120}));
}

TEST_F(AISiegeTest, NoStrikeIsStagedAgainstAHexTheEnemyDoesNotHold) {
  const UnitId unit = AddDivision(kSideAxis, {110, 120});
  RebuildHexStacks();
  // The target in column 119 is Axis land, so the unit must not even move up to the staging hex.
  EXPECT_FALSE(AIStageUnitsAndStrikeHex({118, 120}, {119, 120}, unit));
  EXPECT_EQ(gUnits[unit].hex(), (Hex{110, 120}));
}

}  // namespace
}  // namespace qv
