/*
 * Checks the frames drawn around the small map views of air directives. Views are built in memory,
 * drawn to a headless window and judged by counting pixels of the outline's colour. Drawing also
 * marks a view as duplicate when an earlier one covers the same area.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gfx/window.h"
#include "game/air/directive.h"
#include "support/game_fixture.h"
#include "support/headless_window.h"
#include "ui/air/air_task_views.h"

namespace qv {
namespace {

constexpr Color kRed = 0xFFFF0000;
constexpr Color kGreen = 0xFF00FF00;
constexpr int kDashed = 1;
constexpr int kSolid = 2;

class AirTaskFrames : public GameTest {
 protected:
  DirectiveId AddDirective(Hex centre, int radius) {
    const DirectiveId id = AddAirDirective();
    gAirTask[id].areaCentre = centre;
    gAirTask[id].radius = static_cast<std::uint16_t>(radius);
    return id;
  }
  static AirTaskMapView View(DirectiveId id, Rect rect, Color color, int style = kSolid) {
    return {.directive = id, .outline = AirTaskOutline{rect, color, 1, style}};
  }

  HeadlessWindow window_{200, 200};
};

TEST_F(AirTaskFrames, AViewOverAnEarlierViewsAreaGetsNoOutline) {
  const DirectiveId first = AddDirective({20, 20}, 3);
  const DirectiveId same = AddDirective({20, 20}, 3);
  const DirectiveId wider = AddDirective({20, 20}, 4);
  // The second view repeats the first one's centre and radius under another directive; the third
  // differs in radius alone. The last has no outline of its own, and drawing must cope with that.
  std::vector<AirTaskMapView> views = {View(first, {10, 10, 50, 50}, kRed), View(same, {60, 60, 100, 100}, kGreen),
                                       View(wider, {110, 110, 150, 150}, kGreen), AirTaskMapView{first}};

  DrawAirTaskViewFrames(views);
  EXPECT_FALSE(views[0].duplicate);
  EXPECT_TRUE(views[1].duplicate);
  EXPECT_FALSE(views[2].duplicate);
  // Each side is about 40 pixels long, so more than 120 in all means that all four sides are
  // there.
  EXPECT_GT(CountScreenPixels({5, 5, 55, 55}, kRed), 4 * 30);
  EXPECT_EQ(CountScreenPixels({55, 55, 105, 105}, kGreen), 0);
  EXPECT_GT(CountScreenPixels({105, 105, 155, 155}, kGreen), 4 * 30);
}

TEST_F(AirTaskFrames, ADashedOutlineLeavesGapsAlongEachSide) {
  std::vector<AirTaskMapView> views = {View(AddDirective({20, 20}, 3), {20, 20, 120, 120}, kRed, kDashed)};
  DrawAirTaskViewFrames(views);
  // Each strip is a few pixels wide and holds one side, so a side that is missing or solid cannot
  // hide behind the others.
  for (const Rect side :
       {Rect{18, 18, 122, 22}, Rect{18, 117, 122, 122}, Rect{18, 18, 22, 122}, Rect{117, 18, 122, 122}}) {
    const int drawn = CountScreenPixels(side, kRed);
    EXPECT_GT(drawn, 20);
    EXPECT_LT(drawn, 90) << "a solid side is 100 pixels";
  }
  EXPECT_EQ(ScreenPixel(119, 120), kRed) << "the right side reaches one pixel below the bottom";
  EXPECT_NE(ScreenPixel(20, 120), kRed);
  EXPECT_NE(ScreenPixel(120, 20), kRed);
}

}  // namespace
}  // namespace qv
