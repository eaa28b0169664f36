#include "ui/screens/navigation.h"

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/map/map_window.h"
#include "ui/screens/close_windows.h"
#include "ui/shell/app_state.h"
#include "ui/shell/screen_layout.h"

namespace qv {

namespace {

void PlaceScreen(int window, Point corner, Size size, Size visible) {
  SetPanelGeometry(window, corner.x, corner.y, size.width, size.height, visible.width, visible.height);
  if (const EngGuiInfo_s* panel = PanelOfWindow(window)) gCurrentScreen = static_cast<WindowKey>(panel->key);
}

// The top bar and the map stay on view as last painted, so that picture must not hold the tooltip of the button that
// opened the screen: nothing would wipe it while the screen is up.
void CoverMap() {
  gMapCovered = true;
  gTooltipDue = false;
  RedrawAllWindows();
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
}

}  // namespace

// Centred at its design size, the screen lies on the layout at any size of window; so it still counts as covering the
// layout after the window grows, and a resize paints the map behind it.
void BeginFullScreen(int window) {
  PlaceScreen(window, {gLayout.left, gLayout.top}, {gLayout.width, gLayout.bottom - gLayout.top}, kDesignSize);
}

void BeginMenuScreen(int window) {
  const Size size{kMenuScreenWidth, kMenuScreenHeight};
  PlaceScreen(window, {(ScreenWidth() - size.width) / 2, (ScreenHeight() - size.height) / 2}, size, size);
}

void BeginPopupScreen(int window, Point corner, Size size) {
  constexpr int kAreaWidth = 1024;
  PlaceScreen(window, {(ScreenWidth() - kAreaWidth) / 2 + corner.x, gLayout.top + corner.y}, size, size);
}

void RepaintMapBehindPopup() {
  const WindowKey popup = gCurrentScreen;
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  CoverMap();
  gCurrentScreen = popup;
}

bool IsMapBusy() { return gGame.computerTurnActive || gGame.mapMode == MapMode::AirExecution || gMapActionBusy > 0; }

void RefreshScreen(WindowKey key) {
  RebuildWindow(key);
  gRedrawPending = true;
  RedrawAllWindows();
}

void RefreshMap() { RefreshScreen(kWindowMap); }

void RefreshMapAndBar() {
  RebuildTopBar();
  RefreshMap();
}

void RebuildMap() {
  RebuildWindow(kWindowMap);
  gRedrawPending = true;
}

void RebuildMapAndBar() {
  RebuildTopBar();
  RebuildMap();
}

void OpenScreenOverMap(WindowKey key, bool centered) {
  gReturnScreen = kWindowMap;
  CoverMap();
  if (centered) {
    OpenPanelCentered(key);
  } else {
    OpenPanel(key);
  }
}

void ReturnToMap(WindowKey closing) {
  ClosePanel(closing);
  gCurrentScreen = kWindowMap;
  gMapCovered = false;
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  gRedrawPending = true;
}

WindowKey ReplaceScreen(WindowKey key) {
  const WindowKey front = gCurrentScreen == key ? kNoWindow : gCurrentScreen;
  CoverMap();
  if (front != kNoWindow && front != kWindowMap) ClosePanel(front);
  OpenPanelCentered(key);
  return front;
}

void ReturnToScreen(WindowKey closing, WindowKey back) {
  if (back == kNoWindow || back == kWindowMap) return ReturnToMap(closing);
  ClosePanel(closing);
  gCurrentScreen = back;
  OpenPanelCentered(back);
  gRedrawPending = true;
}

void CloseInfoScreenAndReturn() {
  const WindowKey closing = gCurrentScreen;
  CloseGameWindows();
  ReturnToScreen(closing, gReturnScreen);
}

void OpenMetricsScreen(MetricSetId set) {
  if (IsMapBusy()) return;
  SelectMetricSet(set);
  // Before the build, which may send the Exit elsewhere.
  gReturnScreen = gCurrentScreen;
  ReplaceScreen(kWindowMetrics);
}

}  // namespace qv
