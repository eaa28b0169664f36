/*
 * Sends scrolls below, inside and beyond the map limits through ClampMapScroll at two zooms and
 * compares both axes with fixed results.
 */
#include <gtest/gtest.h>

#include "engine/gfx/window.h"
#include "engine/hex_grid.h"
#include "engine/scoped_value.h"
#include "game/data/game_record.h"
#include "ui/map/map_focus.h"

namespace qv {
namespace {

TEST(ScrollLimitsTest, ViewStaysInsideTheScenario) {
  const ScopedValue grid(gMapGrid, {});
  const ScopedValue screen(gEngine.screen, {2048, 768});
  const ScopedValue limits(gGame.mapLimits, {.west = 10, .north = 1, .east = 199, .south = 98});
  const ScopedValue selected(gGame.selectedStack.count, 1);
  const auto clamped = [](int zoom, int scroll, int delta) {
    gMapGrid.zoom = zoom;
    HexGridSetScroll(gMapGrid, scroll, scroll);
    ClampMapScroll(delta);
    return std::pair(gMapGrid.scrollX, gMapGrid.scrollY);
  };
  EXPECT_EQ(clamped(6000, -500, -1), std::pair(350, 0));
  EXPECT_EQ(clamped(6000, 2000, -1), std::pair(2000, 2000));
  // A scroll far past the end comes back as the limit itself, while 2000 in the line before passes
  // unchanged.
  EXPECT_EQ(clamped(6000, 99'999, -1), std::pair(7977, 4373));
  EXPECT_EQ(clamped(8000, 99'999, -1), std::pair(7977 - 260 - 200, 4375 - 160));
  // Delta 0 allows 280 more across than delta -1 at this zoom: 7797 against 7517.
  EXPECT_EQ(clamped(8000, 99'999, 0).first, 7517 + 280);
}

}  // namespace
}  // namespace qv
