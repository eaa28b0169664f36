#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/gfx/window.h"
#include "engine/gui/windows.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

// At the two middle zooms a fort badge stands in the slit between the hex's edge and its counter, lower than the
// counter's top: the names of the towns above run across the hex higher up.
TEST(FortBadges, AtTheMiddleZoomsStandBesideTheCounterBelowItsTop) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  Hex hex = gMapCentreHex;
  while (HexController(hex) != gGame.side) ++hex.x;
  gHexControl[hex].fortPoints = 3 * kFortPointsPerLevel;

  for (const int zoom : {kZoomMedium, kZoomNear}) {
    SetMapZoom(zoom);
    CenterMapOnHex(hex);
    const Point origin = MapOrigin();
    const Point corner{origin.x + HexCorner(hex).x, origin.y + HexCorner(hex).y};
    const Point counter{origin.x + HexCounterPos(hex).x, origin.y + HexCounterPos(hex).y};
    // The badge's cell and a hex round it.
    const Rect around =
        Rect::FromSize(corner.x - HexPixels(), corner.y - HexPixels(), 3 * HexPixels(), 3 * HexPixels());
    const auto take = [&](bool forts) {
      gShowFortLevels = forts;
      RedrawAllWindows();
      std::map<std::pair<int, int>, Color> pixels;
      for (int y = around.top; y < around.bottom; ++y) {
        for (int x = around.left; x < around.right; ++x) pixels[{x, y}] = ScreenPixel(x, y);
      }
      return pixels;
    };
    const auto without = take(false);
    const auto with = take(true);
    // What the badge drew, relative to the hex's corner.
    Rect drawn{around.right, around.bottom, around.left, around.top};
    for (const auto& [place, colour] : with) {
      if (without.at(place) == colour) continue;
      const auto [x, y] = place;
      drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1),
               std::max(drawn.bottom, y + 1)};
    }
    ASSERT_GT(drawn.Width(), HexPixels() / 5) << "zoom " << zoom << ": no badge drawn";
    const std::string where = "zoom " + std::to_string(zoom) + ": " + std::to_string(drawn.left - corner.x) + ", " +
                              std::to_string(drawn.top - corner.y) + " to " + std::to_string(drawn.right - corner.x) +
                              ", " + std::to_string(drawn.bottom - corner.y) + " from the hex's corner";
    EXPECT_GE(drawn.top, counter.y) << where;
    EXPECT_GE(drawn.left, corner.x) << where;
    // On the counter's frame at most, off its figures.
    EXPECT_LE(drawn.right, counter.x + 5) << where;
  }
  gShowFortLevels = false;
}

}  // namespace
}  // namespace qv
