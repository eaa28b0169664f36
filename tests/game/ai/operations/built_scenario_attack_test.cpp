// The computer's attacks on the opening of the Smolensk scenario, fought by the battle of ground combat.
#include <cstdio>
#include <optional>

#include <gtest/gtest.h>

#include "game/ai/core/turn_state.h"
#include "game/ai/operations/attack_execution.h"
#include "game/ai/operations/strikes.h"
#include "game/ai/unit_values.h"
#include "game/combat/record/battle_record.h"
#include "game/data/game_record.h"
#include "game/data/hex_unit_list.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

struct Front {
  Hex from;
  Hex target;
};

// The first Axis hex, by unit id, with its combat units next to a Soviet-held hex with Soviet combat units.
std::optional<Front> FindContact() {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player != kSideAxis || !IsUnitOnMap(id) || unit.x < 1) continue;
    if (ListSideCombatUnitsInHex(unit.hex(), kSideAxis) == 0) continue;
    for (const Hexside& edge : Hexsides(unit.hex())) {
      if (HexController(edge.to) == kSideSoviet && ListSideCombatUnitsInHex(edge.to, kSideSoviet) > 0) {
        return Front{unit.hex(), edge.to};
      }
    }
  }
  return std::nullopt;
}

TEST(AIBuiltScenarioAttacks, TheAxisStrikesFromItsLineOnTheSmolenskOpening) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  gGame.computerTurnActive = true;
  ComputeAIUnitStrengths();
  const std::optional<Front> contact = FindContact();
  ASSERT_TRUE(contact);
  const int record = AllocateBattleRecord();

  AIAttackHexFromHex(contact->target, contact->from, kSideAxis, 0);

  ASSERT_FALSE(gBattles[record].IsFree()) << "a battle was fought";
  std::printf("Battle at %d,%d from %d,%d: result %d, hex now held by side %d\n", contact->target.x, contact->target.y,
              contact->from.x, contact->from.y, gBattles[record].result, HexController(contact->target));
  EXPECT_EQ(gGame.battleAttackers.Size(), 0);
  EXPECT_EQ(gGame.defendSide, kSideNone) << "the battle set-up is cleared";
}

TEST(AIBuiltScenarioAttacks, APreparedAttackGathersTheSideAroundTheHex) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  gGame.computerTurnActive = true;
  ComputeAIUnitStrengths();
  const std::optional<Front> contact = FindContact();
  ASSERT_TRUE(contact);
  const int record = AllocateBattleRecord();

  AIAttackHex(0, contact->target, kSideAxis, true);

  // Without the planners' odds no battle is fought, but the attackers of every neighbouring hex were weighed.
  if (gBattles[record].IsFree()) {
    EXPECT_GE(gGame.battleAttackers.Size(), ListSideCombatUnitsInHex(contact->from, kSideAxis));
  } else {
    std::printf("Prepared battle at %d,%d: result %d\n", contact->target.x, contact->target.y, gBattles[record].result);
  }
}

}  // namespace
}  // namespace qv
