// Rebuilds the open screens after a resize. Screens leave on view whatever was drawn before them, so each first has the
// map, the top bar or the tiles drawn at the new size.
#include <algorithm>
#include <string_view>

#include "engine/dialogs/input_box.h"
#include "engine/gui/panels.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/dialogs/prompt_boxes.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/shell/screen_layout.h"

namespace qv {
namespace {

constexpr WindowKey kFirstScreenKey = '$';
constexpr WindowKey kLastScreenKey = '~';

// Dialogs that lie over the screen they return to.
constexpr std::string_view kDialogsOverAScreen = "cefgwy{|V";
// Menus, the editor's screens and its pickers, which lie over the map or the tiles.
constexpr std::string_view kScreensOverABackdrop = R"(N%MKJQbPijklm'&:;9,520\*<(+_A83?@=)/-641CDBn)";

bool IsOneOf(WindowKey key, std::string_view keys) { return keys.find(key) != std::string_view::npos; }

bool LiesOverABackdrop(WindowKey key) {
  return IsOneOf(key, kScreensOverABackdrop) || (key == kWindowMultiPurpose && gReturnScreen == kWindowMap) ||
         (key == kWindowLogReport && gEditorActive);
}

// A screen centred at the design size covers the laid-out area, which at an odd height above the design height is a
// line taller than the design.
bool FillsLayout(const EngGuiInfo_s& panel) {
  const int height = std::min(gLayout.bottom - gLayout.top, kDesignSize.height);
  return panel.centeredWidth >= gLayout.width && panel.centeredHeight >= height;
}

void PlaceSecondBox() {
  constexpr Rect kOnTurnBar{375, 595, 675, 745};
  constexpr Rect kElsewhere{642, 525, 965, 635};
  if (gCurrentScreen == kWindowEditorMain) {
    gSecondBox.Close();
  } else {
    gSecondBox.Place((gCurrentScreen == kWindowTurnBar ? kOnTurnBar : kElsewhere).Moved(gLayout.left, gLayout.top));
  }
}

void Paint(WindowKey key) {
  OpenPanel(key);
  ClosePanel(key);
}

void PaintMap(bool rebuild = false) {
  OpenPanel(kWindowTopBar);
  OpenPanel(kWindowMap);
  if (rebuild) InvalidateWindow(kWindowMap);
  ClosePanel(kWindowMap);
  ClosePanel(kWindowTopBar);
}

void PaintBackdrop(WindowKey key) {
  if (gReturnScreen != kWindowMainMenu && key != kWindowMainMenu && gMapActive) {
    PaintMap();
    return;
  }
  Paint(kWindowTileBackground);
  if (gReturnScreen == kWindowMainMenu && key != kWindowMainMenu) {
    SetPanelGeometry(FindWindowIndex(kWindowMainMenu), gLayout.left, gLayout.top, gLayout.width, gLayout.bottom,
                     kDesignSize.width, kDesignSize.height);
  }
}

// The map is closed for good once the game is over: the final result, and the points shown from it, lie on the tiles.
bool StandsOnTheTiles(WindowKey key) {
  return key == kWindowFinalResult || (key == kWindowVictoryPoints && gReturnScreen == kWindowFinalResult);
}

// Brings back a closed panel that stands alone over the map or the tiles; false for any other.
bool ReopenSoleScreen(WindowKey key, const EngGuiInfo_s& panel) {
  if (StandsOnTheTiles(key)) {
    Paint(kWindowTileBackground);
    OpenPanelCentered(key);
  } else if (gMapCovered && key == kWindowMultiPurpose) {
    PaintMap();
    OpenPanelCentered(gReturnScreen);
  } else if (IsOneOf(key, kDialogsOverAScreen)) {
    PaintMap();
    if (const WindowKey below = gReturnScreen; below != kWindowMap && FindPanel(below) != nullptr) {
      OpenPanelCentered(below);
      ClosePanel(below);
    }
    OpenPanelCentered(key);
  } else if (gMapCovered && FillsLayout(panel)) {
    PaintMap(gGame.mapMode == MapMode::AirPlanning);
    OpenPanelCentered(key);
  } else {
    return false;
  }
  return true;
}

void ReopenOpenPanels() {
  for (WindowKey key = kFirstScreenKey; key <= kLastScreenKey; ++key) {
    const EngGuiInfo_s* panel = FindPanel(key);
    if (panel == nullptr || !panel->elements || key == kWindowMessage || !IsWindowOpen(key)) continue;

    ClosePanel(key);
    if (ReopenSoleScreen(key, *panel)) return;
    if (LiesOverABackdrop(key)) {
      PaintBackdrop(key);
    } else if (key == kWindowCombat) {
      Paint(kWindowTopBar);
    }
    OpenPanel(key);
    InvalidateWindow(key);
  }
}

}  // namespace

void ReopenPanelsAfterResize() {
  if (IsWindowOpen(kWindowTextEntry)) PlaceSecondBox();
  CenterPromptBox();
  ReopenOpenPanels();
  if (!IsWindowOpen(kWindowMap)) return;

  if (IsSpecialMapModeActive()) {
    OpenPanel(kWindowTopBar);
  } else {
    InvalidateTopBar();
  }
  InvalidateWindow(kWindowMap);
}

}  // namespace qv
