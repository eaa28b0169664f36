#include "game/ai/operations/attack_odds.h"

#include "game/ai/core/turn_state.h"
#include "game/ai/unit_values.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/hex_unit_list.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/hex_stacks.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// Axis ground up to column 119, Soviet ground from 120; a Soviet division holds (120, 120).
class AIAttackOddsTest : public GameTest {
 protected:
  AIAttackOddsTest() {
    AddCostTables();
    AddLand({100, 110}, {120, 140}, kSideAxis);
    AddLand({120, 110}, {140, 140}, kSideSoviet);
    gGame.side = kSideAxis;
    SetDate(1942, 7, 1);
    gGroundTypes[kRifleSquadClass].combatValue = 100;
    corps_ = AddHq("I Corps", kSideAxis, {105, 111});
    army_ = AddHq("1st Army", kSideSoviet, {121, 120}, kHqArmy);
    defender_ = AddDivision(kSideSoviet, target_, army_);
  }

  void Settle() {
    RebuildHexStacks();
    ComputeAIUnitStrengths();
    RecomputeCombatValues();
  }

  const Hex target_{120, 120};
  UnitId corps_ = 0;
  UnitId army_ = 0;
  UnitId defender_ = 0;
};

TEST_F(AIAttackOddsTest, TheDefenceCountsCarriedSupportAndFallsAwayUnderFullInterdiction) {
  // A support unit carried by the division's army, which stands next to it.
  const UnitId support = AddDivision(kSideSoviet, {0, 0}, army_);
  gObList[gUnits[support].type].obClass = kToeClassSupport;
  Settle();
  gAIUnitTable[defender_].defence = 600;
  gAIUnitTable[support].defence = 400;
  // On open ground the carried value is shared among a third of the support units, at least one.
  EXPECT_EQ(HexDefenderSupportValue(target_, kSideSoviet), 1000);
  gUnits[defender_].morale = 40;
  EXPECT_EQ(HexDefenderSupportValue(target_, kSideSoviet), 150 + 400);
  gHexes[target_].interdiction[kSideAxis] = 25;
  EXPECT_EQ(HexDefenderSupportValue(target_, kSideSoviet), 100 * 550 / 125);
  gHexes[target_].interdiction[kSideAxis] = 125;
  EXPECT_EQ(HexDefenderSupportValue(target_, kSideSoviet), 0);
}

TEST_F(AIAttackOddsTest, NeighbourStacksAreWeighedOneAtATimeAndTheWinnerBecomesTheAttackers) {
  AddDivision(kSideAxis, {119, 119}, corps_);
  const UnitId south = AddDivision(kSideAxis, {119, 121}, corps_);
  gAIPosture = 1;
  gAIMotorizedAllowance = 1;
  Settle();
  const int each = UnitEffectiveCombatValue(south, CombatRole::Attack);
  // Thin the defender until one stack of one division falls short of the Axis bar (2 x 8 x its defence), but two
  // of them would not.
  int bar = 0;
  for (std::int16_t men = 300; men > 0; --men) {
    gUnits[defender_].sqd[0].num = men;
    Settle();
    bar = 2 * 8 * UnitEffectiveCombatValue(defender_, CombatRole::Defence);
    if (bar < 2 * each) break;
  }
  ASSERT_GE(bar, each);
  ASSERT_LT(bar, 2 * each);
  EXPECT_FALSE(CanAttackHexFromNeighbours(target_, kSideAxis));
  EXPECT_EQ(gGame.attackKind, AttackKind::None) << "the battle kind is put back";
  AddDivision(kSideAxis, {119, 121}, corps_);
  Settle();
  EXPECT_TRUE(CanAttackHexFromNeighbours(target_, kSideAxis));
  EXPECT_EQ(gGame.battleAttackers.Position(), (Hex{119, 121}));
  EXPECT_EQ(gGame.attackKind, AttackKind::Hasty);
}

TEST_F(AIAttackOddsTest, NoOddsAreGivenWithoutAnAttackerOrAgainstAStrongerDefence) {
  Settle();
  EXPECT_EQ(AttackOddsForHex(target_, kSideAxis), 0);
  AddDivision(kSideAxis, {119, 120}, corps_);
  Settle();
  gAIUnitTable[defender_].defence = 1'000'000;
  ASSERT_GT(SideAttackValueOnHex(target_, kSideAxis, false), 0);
  ASSERT_LT(SideAttackValueOnHex(target_, kSideAxis, false), HexDefenderSupportValue(target_, kSideSoviet));
  EXPECT_EQ(AttackOddsForHex(target_, kSideAxis), 0);
  EXPECT_EQ(gGame.attackKind, AttackKind::None);
}

}  // namespace
}  // namespace qv
