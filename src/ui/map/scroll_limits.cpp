// How far the map can be scrolled.
#include <algorithm>

#include "engine/gfx/window.h"
#include "engine/hex_grid.h"
#include "game/data/game_record.h"
#include "game/frontend.h"
#include "ui/map/map_focus.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr int kZoomPerLevel = 2000;
constexpr Size kSmallestWindow{1024, 768};

// How a limit moves along one axis at one zoom level, in ticks of ten pixels a level.
struct Slack {
  int tenths;            // of a tick, whatever the window
  double inLargeWindow;  // ticks for the share of the window that lies beyond the smallest size
  double inSmallWindow;
};

struct LevelSlack {
  int level;
  Slack x;
  Slack y;
};

constexpr LevelSlack kLevelSlack[] = {
    {6, {28, 5.0, 1.6}, {17, 3.0, 1.3}},
    {4, {-65, -10.0, -3.5}, {-40, -6.0, -3.0}},
    {2, {-700, -100.0, -3.5}, {-450, -60.0, -3.0}},
    {1, {-4000, -700.0, -3.5}, {-2300, -400.0, -3.0}},
};

constexpr int Tick(int level) { return 10 * level; }

int WithSlack(int limit, const Slack& slack, int level, int window, int smallestWindow) {
  const double share = static_cast<double>(window - smallestWindow) / std::max(window, 1) * Tick(level);
  const double factor = window > smallestWindow ? slack.inLargeWindow : slack.inSmallWindow;
  return static_cast<int>(limit + slack.tenths * Tick(level) / 10 + share * factor);
}

int SidePanelMargin(int level) {
  switch (level) {
    case 6: return gSidePanelWidth - Tick(level) / 2;
    case 5: return gSidePanelWidth - 25;
    case 4: return gSidePanelWidth + 3 * Tick(level) / 2;
    case 2: return 2 * gSidePanelWidth;
    case 1:
    case 3: return 6 * gSidePanelWidth;
    default: return 0;
  }
}

Point LeastScroll() {
  const MapLimits& limits = gGame.mapLimits;
  return {(limits.west >= 2 ? limits.west - 3 : -1) * gMapGrid.cellWidth,
          (limits.north >= 2 ? limits.north - 2 : 0) * gMapGrid.cellHeight};
}

Point MostScroll(bool withSidePanel) {
  const MapLimits& limits = gGame.mapLimits;
  const int level = gMapGrid.zoom / kZoomPerLevel;
  Point most{(limits.east + 1) * gMapGrid.cellWidth + gMapGrid.cellWidth / 2 - ScreenWidth(),
             (limits.south + 2) * gMapGrid.cellHeight + Tick(level) / 5 - ScreenHeight() + kMapTopOffset};
  if (withSidePanel) most.x += SidePanelMargin(level);
  const auto* slack = std::ranges::find(kLevelSlack, level, &LevelSlack::level);
  if (slack == std::end(kLevelSlack)) return most;
  return {WithSlack(most.x, slack->x, level, ScreenWidth(), kSmallestWindow.width),
          WithSlack(most.y, slack->y, level, ScreenHeight(), kSmallestWindow.height)};
}

// Where the map is smaller than the window the limits cross, and the upper one holds.
int Limited(int scroll, int least, int most) { return std::max(std::min(std::max(scroll, least), most), 0); }

}  // namespace

void ClampMapScroll(int delta) {
  const Point least = LeastScroll();
  const Point most = MostScroll(gGame.selectedStack.count > 0 && delta >= 0);
  const int x = Limited(gMapGrid.scrollX, least.x, most.x);
  const int y = Limited(gMapGrid.scrollY, least.y, most.y);
  if (x == gMapGrid.scrollX && y == gMapGrid.scrollY) return;
  HexGridSetScroll(gMapGrid, x, y);
  gFrontend->InvalidateTerrainBatches();
}

}  // namespace qv
