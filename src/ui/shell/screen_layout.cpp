/*
 * Works out the centred area in which screens are laid out, and places and closes the panels in
 * it. The layout has to be recomputed before panels are reopened after a resize, because they are
 * placed by gLayout.
 */
#include "ui/shell/screen_layout.h"

#include <algorithm>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/scoped_value.h"
#include "game/state/screen.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/report/report_screen.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/find_window.h"

namespace qv {

void RecomputeScreenLayout() {
  InvalidateTerrainBatches();
  gLayout.width = std::min(ScreenWidth(), kDesignSize.width);
  // A 2560 by 1440 screen gives left 320, top 180, width 1920 and bottom 1260. At 1280 by 768 both
  // margins are 0 and the whole screen is used. The bottom is a coordinate, not a height.
  gLayout.left = (ScreenWidth() - gLayout.width) / 2;
  gLayout.top = (ScreenHeight() - std::min(ScreenHeight(), kDesignSize.height)) / 2;
  gLayout.bottom = ScreenHeight() - gLayout.top;

  SetWindowShown(kWindowMessage, 0);
  for (const WindowKey key : {kWindowKeyCommands, kWindowHexPopup, kWindowTimedMessage}) {
    SetWindowPosition(key, 0, 0);
    SetWindowSize(key, ScreenWidth(), ScreenHeight());
  }

  // Building a panel makes it the current screen, even while it is hidden.
  const ScopedValue currentScreen(gCurrentScreen);
  for (const WindowKey key : {kWindowMultiPurpose, kWindowFind, kWindowUnitSupplyDetail}) InvalidateWindow(key);
}

void SetPanelGeometry(int window, int x, int y, int width, int height, int visibleWidth, int visibleHeight) {
  EngGuiInfo_s* panel = PanelOfWindow(window);
  if (panel == nullptr) return;
  // Stored apart from the real size passed to MovePanel, as the two may differ. A window without a
  // panel is left alone.
  panel->centeredWidth = visibleWidth;
  panel->centeredHeight = visibleHeight;
  MovePanel(*panel, x, y, width, height);
}

void CloseCurrentPanel() {
  switch (gCurrentScreen) {
    case kWindowMap: return;
    case kWindowCombat: return CloseCombatScreen();
    case kWindowFind: return CloseFindWindow();
    // The report's tables are cleared first, then the panel closes like any other.
    case kWindowCommandersReport: ClearReportTables(); [[fallthrough]];
    default: return ClosePanel(gCurrentScreen);
  }
}

}  // namespace qv
