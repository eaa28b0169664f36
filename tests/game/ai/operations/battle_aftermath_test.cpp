/*
 * Checks how a battle goes on wearing down its defender after it has been fought, and how the
 * units of a hex are readied for an attack. The fixture writes the battle straight into gGame, one
 * attacker against one defender on (110, 110), so ApplyAIBattleAftermath can run without any
 * combat. The aftermath tests then vary the side levels, date, supply trace, terrain or attack
 * context and read the defender's first element slot. A slot still at (100, 0, 0) means that the
 * aftermath did nothing.
 */
#include "game/ai/operations/battle_aftermath.h"

#include <tuple>

#include "game/ai/computer_turn.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/front/front_records.h"
#include "game/ai/grids.h"
#include "game/data/game_record.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/rules/supply/supply_trace.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

// A Soviet division attacked by the Axis in the open, on ground that the network does not reach.
class AIBattleAftermathTest : public GameTest {
 protected:
  AIBattleAftermathTest() {
    AddLand({100, 100}, {109, 120}, kSideAxis);
    AddLand({110, 100}, {120, 120}, kSideSoviet);
    gGame.side = kSideAxis;
    attacker_ = AddDivision(kSideAxis, {109, 110});
    defender_ = AddDivision(kSideSoviet, {110, 110});
    SteadySlot(defender_, 100);
    gGame.battleAttackers.count = 1;
    gGame.battleAttackers.ids[0] = attacker_;
    gGame.battleDefenders.count = 1;
    gGame.battleDefenders.ids[0] = defender_;
    gGame.battleDefenders.x = 110;
    gGame.battleDefenders.y = 110;
    gAIAttackContext = AIAttackContext::Phases;
  }

  // Veterans of unshakeable morale take exactly the base share of every wearing.
  static void SteadySlot(UnitId unit, int ready) {
    gUnits[unit].morale = 100;
    gUnits[unit].sqd[0].num = static_cast<std::int16_t>(ready);
    gUnits[unit].sqd[0].dis = 0;
    gUnits[unit].sqd[0].dam = 0;
    gUnits[unit].sqd[0].exp = 100;
  }

  static auto Slot(UnitId unit) {
    const elementSlot_s& slot = gUnits[unit].sqd[0];
    return std::tuple(slot.num, slot.dis, slot.dam);
  }

  // Only the Axis level is set, so the gap to the Soviet level is what lets the aftermath act.
  // Where this is not called, the levels are even and nothing is worn.
  static void GiveTheAxisTheEdge() {
    gGame.options[kSideAxis].moraleLevel = 120;
    gGame.options[kSideAxis].computerRun = 1;
    gGame.options[kSideSoviet].computerRun = 1;
  }

  UnitId attacker_ = 0;
  UnitId defender_ = 0;
};

// Shares are rounded down to whole elements: 25% of 10 is 2.5, so 2 move from num to dam, while
// 25% of 3 is 0.75 and nothing moves. Disabling raises dis but leaves num at 8.
TEST_F(AIBattleAftermathTest, SharesAreTakenFromTheReadyElementsAndCapped) {
  SteadySlot(defender_, 10);
  DamageShareOfElements(defender_, 25);
  EXPECT_EQ(Slot(defender_), std::tuple(8, 0, 2));

  SteadySlot(defender_, 3);
  DamageShareOfElements(defender_, 25);
  EXPECT_EQ(Slot(defender_), std::tuple(3, 0, 0)) << "a share of less than one element";

  SteadySlot(defender_, 8);
  DisableShareOfElements(defender_, 100);
  EXPECT_EQ(Slot(defender_), std::tuple(8, 6, 0)) << "three quarters at most";

  gUnits[defender_].sqd[0].dis = 7;
  DisableShareOfElements(defender_, 100);
  EXPECT_EQ(Slot(defender_), std::tuple(8, 7, 0)) << "the last ready element stays";
}

TEST_F(AIBattleAftermathTest, EvenLevelsLeaveTheBattleAsItWas) {
  ApplyAIBattleAftermath();
  EXPECT_EQ(Slot(defender_), std::tuple(100, 0, 0));
}

TEST_F(AIBattleAftermathTest, BeforeAnyComputerTurnABattleOnTheNetworkHasNoAftermath) {
  GiveTheAxisTheEdge();
  SetDate(1941, 7, 1);
  // Edge and date match the wearing test below, so the trace and NeverRun alone account for the
  // untouched slot.
  gSupplyTrace(110, 110) = 2000;
  gAIAttackContext = AIAttackContext::NeverRun;
  ApplyAIBattleAftermath();
  EXPECT_EQ(Slot(defender_), std::tuple(100, 0, 0));
}

TEST_F(AIBattleAftermathTest, EarlyAxisEdgeWearsADefenderCutOffFromTheNetwork) {
  GiveTheAxisTheEdge();
  SetDate(1941, 7, 1);
  // The slot goes from (100, 35, 0) to (94, 35, 6), (94, 46, 6), (76, 46, 24), (76, 52, 24) and
  // (61, 52, 39). Damage comes off num, so later shares have a smaller base and the order of the
  // steps affects the totals.
  ApplyAIBattleAftermath();
  // Disable 35 (35), damage 6 (6 of 100), then twice disable 20 of the ready less the disrupted (11, then 6) and
  // damage 20 of the ready (18, then 15).
  EXPECT_EQ(Slot(defender_), std::tuple(61, 52, 39));
}

TEST_F(AIBattleAftermathTest, ADefenderInATracedTownIsSpared) {
  GiveTheAxisTheEdge();
  SetDate(1941, 7, 1);
  gSupplyTrace(110, 110) = 2000;
  gHexes(110, 110).terrain = kTerrainUrban;
  gUnits[attacker_].nat = kNationGermany;
  ApplyAIBattleAftermath();
  EXPECT_EQ(Slot(defender_), std::tuple(100, 0, 0));
}

TEST_F(AIBattleAftermathTest, PreparingAHexReadiesTheSidesUnitsUnderThePointsHq) {
  const UnitId hq = AddHq("Corps", kSideAxis, {100, 100});
  // Points are numbered from 1 and the count is one past the last, so 2 means a single point. The
  // target grid holds that point's number for the hex.
  gFrontPointCount = 2;
  gFrontPoints[1].hex = {109, 110};
  gFrontPoints[1].hqs[1] = hq;
  gAITargetGrid(109, 110) = 1;
  gUnits[attacker_].cur = 10;
  gUnits[attacker_].comPrep = 50;
  EXPECT_EQ(PrepareHexUnitsForAttack({109, 110}, 0), 1);
  EXPECT_EQ(std::tuple(gUnits[attacker_].comPrep, AIUnitStatus(attacker_), static_cast<int>(gUnits[attacker_].hhq)),
            std::tuple(80, UnitStatus::AiTasked, hq));
  EXPECT_EQ(PrepareHexUnitsForAttack({105, 105}, 0), 0);
}

}  // namespace
}  // namespace qv
