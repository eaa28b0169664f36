// The computer's picture of a real front: the opening of the Smolensk scenario.
#include <algorithm>

#include "game/ai/computer_turn.h"
#include "game/ai/core/cost_search.h"
#include "game/ai/core/influence_maps.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/unit_values.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"
#include "support/game_fixture.h"

namespace qv {
namespace {

int HexesInfluencedBy(Side side) {
  int count = 0;
  for (int x = 1; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) count += gAIInfluence(x, y)[side] > 0 ? 1 : 0;
  }
  return count;
}

TEST(AIBuiltScenario, SmolenskGivesBothSidesReachAndTheAxisItsSummerPosture) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  SetAIPosture(kSideAxis);
  // Before December 1941 the Axis attacks with posture 6.
  EXPECT_EQ(gAIPosture, 6);
  gAIInfluenceMode = 2;
  RefreshAIStrengthAndInfluence(kSideAxis, 0, kBothSides);
  EXPECT_GT(HexesInfluencedBy(kSideAxis), 100);
  // The Soviet units of 1941 count for little in the Axis eyes, and reach less far.
  EXPECT_GT(HexesInfluencedBy(kSideSoviet), 20);

  std::vector<Hex> axisHexes;
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    if (unit.player == kSideAxis && IsUnitOnMap(id) && IsCombatUnit(id) && gAIUnitTable[id].attack >= 10) {
      axisHexes.push_back(unit.hex());
    }
  }
  ASSERT_GE(axisHexes.size(), 2u);
  EXPECT_GT(gAIInfluence[axisHexes.front()][kSideAxis], 0);
  HexPath route;
  const int length = AIPathCostSearch(axisHexes.front(), axisHexes.back(), &route, kAIRouteShort, 0);
  EXPECT_GE(length, MapHexSteps(axisHexes.front(), axisHexes.back()));
  EXPECT_EQ(route.front(), axisHexes.back());
}

// The rules that close hexes to the computer name cities by their ids: a town that falls on such an id by chance
// must not close the Axis front of 1941.
TEST(AIBuiltScenario, SmolenskLeavesTheAxisItsOwnFront) {
  const StartedScenario game(kSmolenskScenario);
  gGame.side = kSideAxis;
  SetAIPosture(kSideAxis);
  ResetAiTurnValues();
  int held = 0;
  int closed = 0;
  constexpr int kEastOfTheOder = 151;
  for (int x = kEastOfTheOder; x < kMapColumns; ++x) {
    for (int y = 0; y < kMapRows; ++y) {
      const Hex hex{x, y};
      if (HexIsWater(hex) || HexController(hex) != kSideAxis) continue;
      ++held;
      closed += IsAIRestrictedHex(hex) ? 1 : 0;
    }
  }
  ASSERT_GT(held, 500);
  EXPECT_LT(closed * 10, held) << closed << " of " << held << " Axis hexes are closed to the Axis in the east";
  constexpr CityId kWarsaw = 1326;
  EXPECT_FALSE(IsAIRestrictedHex(CityHex(kWarsaw)));
}

}  // namespace
}  // namespace qv
