#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/layers/map_counters.h"
#include "ui/map/map_focus.h"

namespace qv {
namespace {

DrawnStack DrawnAt(Hex hex) {
  RedrawAllWindows();
  const auto stacks = DrawnStacks();
  const auto found = std::ranges::find(stacks, hex, [](const DrawnStack& stack) { return gUnits[stack.top].hex(); });
  return found == stacks.end() ? DrawnStack{} : *found;
}

TEST(MapCountersTest, PilesShowTheChosenUnitOnTopAndKeepHiddenEnemiesHidden) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  hexUnitList_s pile;
  ASSERT_TRUE(std::ranges::any_of(
      CounterDrawList(), [&](UnitId id) { return ListSideUnitsInHex(gUnits[id].hex(), gGame.side, &pile) > 1; }));
  const Hex hex = pile.Position();
  CenterMapOnHex(hex);

  for (const UnitId chosen : pile.Ids()) {
    for (const UnitId id : pile.Ids())
      gUnits[id].stackTop = static_cast<std::uint8_t>(id == chosen ? pile.count - 1 : 0);
    EXPECT_EQ(DrawnAt(hex).top, chosen);
  }
  EXPECT_EQ(DrawnAt(hex).counters, pile.count);

  gGame.side = OtherSide(gGame.side);
  gGame.options[gGame.side].fogOfWar = 1;
  for (const UnitId id : pile.Ids()) gUnits[id].hidden = 1;
  EXPECT_EQ(DrawnAt(hex).top, 0);
}

}  // namespace
}  // namespace qv
