// Move orders given on the Smolensk scenario's opening position, as the map gives them.

#include <gtest/gtest.h>

#include <optional>

#include "engine/hex_grid.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/stack_orders.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/move/stack_paths.h"
#include "game/rules/unit/unit_lists.h"
#include "game/rules/unit/unit_names.h"
#include "game/rules/unit/unit_position.h"
#include "support/built_scenarios.h"

namespace qv {
namespace {

struct Approach {
  UnitId hq = 0;
  UnitId division = 0;
  Hex zone;  // empty, and in the enemy's zone of control
};

bool IsOpenLand(Hex hex) { return IsHexOnMap(hex) && !HexIsWater(hex) && ListUnitsInHex(hex) == 0; }

constexpr int kReach = 3;

template <class Visit>
void ForHexesAround(Hex centre, Visit visit) {
  for (int x = centre.x - kReach; x <= centre.x + kReach; ++x) {
    for (int y = centre.y - kReach; y <= centre.y + kReach; ++y) {
      if (const Hex hex{x, y}; hex != centre && HexStepDistance(centre, hex) <= kReach) visit(hex);
    }
  }
}

UnitId DivisionNear(Hex hex) {
  UnitId found = 0;
  ForHexesAround(hex, [&found](Hex from) {
    hexUnitList_s troops;
    ListCombatUnitsInHex(from, SideFilter::Current, &troops);
    for (UnitId id : troops.Ids()) {
      if (found == 0 && !HexInEnemyZoc(from, kSideAxis) && UnitNameContains(id, "Infantry Division")) found = id;
    }
  });
  return found;
}

// An Axis HQ out of the enemy's reach, an empty hex under the enemy's guns a few hexes from it, and an infantry
// division that can get there.
std::optional<Approach> FindApproach() {
  for (UnitId hq : UnitIds()) {
    const unit_s& unit = gUnits[hq];
    if (unit.player != kSideAxis || !IsHqLevel(unit.hq) || !IsUnitOnMap(hq) || HexInEnemyZoc(unit.hex(), kSideAxis))
      continue;
    std::optional<Approach> approach;
    ForHexesAround(unit.hex(), [&](Hex hex) {
      if (approach || !IsOpenLand(hex) || !HexInEnemyZoc(hex, kSideAxis)) return;
      if (const UnitId division = DivisionNear(hex)) approach = Approach{hq, division, hex};
    });
    if (approach) return approach;
  }
  return std::nullopt;
}

bool Order(UnitId unit, Hex target) {
  gGame.selectedStack.Clear();
  ListUnitsInHex(gUnits[unit].hex(), SideFilter::Current, &gGame.selectedStack);
  for (int i = 0; i < gGame.selectedStack.Size(); ++i)
    gGame.selectedStack.flags[i] = gGame.selectedStack.ids[i] == unit;
  gGame.selectedStack.target = target;
  PlanStackMovePath(target);
  return OrderMove(target);
}

// The HQ is refused the hex, and stays where it is, until a division of its side stands there.
TEST(SmolenskMoves, AnHqStopsBeforeTheEnemysZoneUntilItsTroopsHoldTheHex) {
  const StartedScenario game(kSmolenskScenario);
  gGame.mapMode = MapMode::Move;
  RefreshStaleZoc(kSideAxis);
  const std::optional<Approach> approach = FindApproach();
  ASSERT_TRUE(approach);
  const Hex start = gUnits[approach->hq].hex();

  EXPECT_FALSE(Order(approach->hq, approach->zone));
  EXPECT_EQ(gUnits[approach->hq].hex(), start) << UnitFullName(approach->hq);

  EXPECT_TRUE(Order(approach->division, approach->zone));
  ASSERT_EQ(gUnits[approach->division].hex(), approach->zone) << UnitFullName(approach->division);
  EXPECT_TRUE(Order(approach->hq, approach->zone));
  EXPECT_EQ(gUnits[approach->hq].hex(), approach->zone);
}

}  // namespace
}  // namespace qv
