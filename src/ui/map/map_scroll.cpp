/*
 * Scrolls the map by steps and finds a step size that suits the speed of the display.
 * ScrollMapStep moves the grid, lets ClampMapScroll correct it and reports whether anything
 * changed. CalibrateMapScroll times full redraws and stores the result in the preferences.
 */
#include "ui/map/map_scroll.h"

#include <algorithm>

#include "engine/gfx/window.h"
#include "engine/gui/dispatch.h"
#include "engine/gui/tooltips.h"
#include "engine/gui/windows.h"
#include "engine/hex_grid.h"
#include "engine/scoped_value.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "platform/clock.h"
#include "ui/map/map_focus.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/shell/app_state.h"
#include "ui/state/hover.h"

namespace qv {
namespace {

// The recorded centre follows the direction only: a dx of 30 or of 300 both add 2 to its x.
constexpr int kCentreHexesPerStep = 2;

constexpr int Sign(int value) { return (value > 0) - (value < 0); }

// No more are counted than a display shows in that time.
int RedrawsInTwoSeconds() {
  constexpr std::uint32_t kTwoSecondsMs = 2000;
  constexpr int kMostRedraws = 120;
  const std::uint32_t start = platform::NowMs();
  int redraws = 0;
  for (; redraws < kMostRedraws && platform::NowMs() - start < kTwoSecondsMs; ++redraws) RedrawAllWindows();
  return redraws;
}

int MeasureScrollStep() {
  constexpr int kFewestRedraws = 10;
  constexpr int kFastestSpeeds = 250;
  constexpr int kLeastFastStep = 50;
  const ScopedValue text(gHoverText, u"Setting Map Scroll speed");
  const ScopedValue enabled(gHoverTextEnabled, true);
  const ScopedValue due(gHexPopupDue, true);
  gHoverAnchorX = ScreenWidth() / 2;
  gHoverAnchorY = ScreenHeight() / 2;

  // 80 redraws in two seconds give 40 a second; at speed 100 the step is 1000000 / 100 / 40 = 250.
  // The lower bounds on redraws and speed keep both divisors above zero.
  const int redrawsPerSecond = std::max(RedrawsInTwoSeconds(), kFewestRedraws) / 2;
  const int speed = std::max(gPreferences.scrollSpeed, 1);
  return std::max(1'000'000 / speed / redrawsPerSecond, speed <= kFastestSpeeds ? kLeastFastStep : 1);
}

}  // namespace

bool ScrollMapStep(int dx, int dy) {
  if (dx == 0 && dy == 0) return false;
  InvalidateTerrainBatches();
  gMapCentreHex.x += kCentreHexesPerStep * Sign(dx);
  gMapCentreHex.y += kCentreHexesPerStep * Sign(dy);

  const Point before{gMapGrid.scrollX, gMapGrid.scrollY};
  HexGridSetScroll(gMapGrid, before.x + dx, before.y + dy);
  // The direction matters here: a move to the left, with dx below zero, gets no extra margin for
  // the side panel.
  ClampMapScroll(dx);
  // At a limit the clamp takes the whole move back, which counts as not moved.
  if (Point{gMapGrid.scrollX, gMapGrid.scrollY} == before) return false;
  // The map moved under a pointer that may stay still (keys, the window's edge): what it now rests on is described
  // afresh, as after a move.
  OfferPointerAgain();
  return true;
}

void CalibrateMapScroll() {
  gPreferences.scrollStep = MeasureScrollStep();
  RebuildWindow(kWindowMap);
  RedrawAllWindows(1);
}

}  // namespace qv
